#pragma once

#include "text_surface.h"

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
  explicit ProgressSteps(int period);
  ~ProgressSteps();
  ProgressSteps(const ProgressSteps&) = delete;
  ProgressSteps& operator=(const ProgressSteps&) = delete;

  // Counts one step; true when the counter stood on a multiple of the period before it, and
  // the gauge should move.
  bool Take() {
    if (m_stepsBeforeMove != 0) {
      --m_stepsBeforeMove;
      return false;
    }
    Move();
    return true;
  }

 private:
  void Move();

  int m_period;
  int m_moveTick;         // the counter's value at the next step that moves the gauge
  int m_stepsBeforeMove;  // steps to take before that one
};

// Shows a fraction of the work on the gauge the way the gauge has always shown it: the
// fraction is kept in single precision, so 0.7 shows as 69 and 0.9 as 89.
void ShowProgress(ProgressGauge& gauge, double fraction);
