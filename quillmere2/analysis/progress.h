#pragma once

#include <cstdint>

#include "progress_gauge.h"

// Every analysis pass (the run's scan and painting passes, the hidden pass, the marking of a
// word) counts its steps on one counter that is never reset, so the steps at which the gauge
// moves shift from one action to the next.
int GetProgressTick();
void SetProgressTick(int tick);

// The steps of one pass on the shared counter. A pass takes a step at every byte of a novel,
// so the next step that moves the gauge is worked out once per move instead of dividing the
// counter at every step. The pass's steps reach the shared counter when the pass ends.
class ProgressSteps {
 public:
  explicit ProgressSteps(int period)
      : m_period(period),
        m_stepsBeforeMove(StepsBeforeMove(GetProgressTick(), period)),
        m_moveTick(AddSteps(GetProgressTick(), m_stepsBeforeMove)) {}
  // The counter stands as many steps before the next move as are left to take.
  ~ProgressSteps() { SetProgressTick(AddSteps(m_moveTick, -m_stepsBeforeMove)); }
  ProgressSteps(const ProgressSteps&) = delete;
  ProgressSteps& operator=(const ProgressSteps&) = delete;

  // Counts one step; true when the counter stood on a multiple of the period before it, and
  // the gauge should move.
  bool Take() {
    if (m_stepsBeforeMove != 0) {
      --m_stepsBeforeMove;
      return false;
    }
    const int next = AddSteps(m_moveTick, 1);
    m_stepsBeforeMove = StepsBeforeMove(next, m_period);
    m_moveTick = AddSteps(next, m_stepsBeforeMove);
    return true;
  }

  // Counts `count` steps at once and calls moved(k) for each of them (k from 0) that moves
  // the gauge: as many calls as `count` single steps would make, at their cost only.
  template <typename Moved>
  void TakeMany(std::int64_t count, Moved&& moved) {
    for (std::int64_t k = 0; k < count; ++k) {
      if (m_stepsBeforeMove >= count - k) {
        m_stepsBeforeMove -= static_cast<int>(count - k);
        return;
      }
      k += m_stepsBeforeMove;
      m_stepsBeforeMove = 0;
      Take();
      moved(k);
    }
  }

 private:
  // A long session can run the counter past the largest int: it wraps instead of overflowing.
  static int AddSteps(int tick, int steps) {
    return static_cast<int>(static_cast<std::uint32_t>(tick) + static_cast<std::uint32_t>(steps));
  }
  // Steps that leave the gauge alone before the counter, starting at `tick`, stands on a
  // multiple of the period.
  static int StepsBeforeMove(int tick, int period);

  // Nothing of the object leaves it, so a pass's loop can keep the count in a register.
  int m_period;
  int m_stepsBeforeMove;  // steps to take before the one that moves the gauge
  int m_moveTick;         // the counter's value at that step
};

// Shows a fraction of the work on the gauge the way the gauge has always shown it: the
// fraction is kept in single precision, so 0.7 shows as 69 and 0.9 as 89.
void ShowProgress(ProgressGauge& gauge, double fraction);
