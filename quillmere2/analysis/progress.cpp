#include "progress.h"

#include <climits>

namespace {
int s_progressTick = 0;

// Steps from `value` up to the next multiple of the period, in plain arithmetic.
long long StepsUpToMultiple(long long value, int period) {
  const long long remainder = (value % period + period) % period;
  return remainder == 0 ? 0 : period - remainder;
}

// A long session can run the counter past the largest int: it wraps instead of overflowing.
int AddSteps(int tick, long long steps) {
  return static_cast<int>(static_cast<unsigned>(tick) + static_cast<unsigned>(steps));
}

// Steps that leave the gauge alone before the counter, starting at `tick`, stands on a multiple
// of the period.
int StepsBeforeMove(int tick, int period) {
  const long long steps = StepsUpToMultiple(tick, period);
  if (tick + steps <= INT_MAX) return static_cast<int>(steps);
  // No multiple is left below the largest int: the counter wraps to the smallest first.
  const long long stepsToWrap = static_cast<long long>(INT_MAX) - tick + 1;
  return static_cast<int>(stepsToWrap + StepsUpToMultiple(INT_MIN, period));
}
}  // namespace

int GetProgressTick() { return s_progressTick; }

void SetProgressTick(int tick) { s_progressTick = tick; }

ProgressSteps::ProgressSteps(int period) : m_period(period) {
  m_stepsBeforeMove = StepsBeforeMove(s_progressTick, period);
  m_moveTick = AddSteps(s_progressTick, m_stepsBeforeMove);
}

// The counter stands as many steps before the next move as are left to take.
ProgressSteps::~ProgressSteps() {
  s_progressTick = AddSteps(m_moveTick, -static_cast<long long>(m_stepsBeforeMove));
}

void ProgressSteps::Move() {
  const int next = AddSteps(m_moveTick, 1);
  m_stepsBeforeMove = StepsBeforeMove(next, m_period);
  m_moveTick = AddSteps(next, m_stepsBeforeMove);
}

void ShowProgress(ProgressGauge& gauge, double fraction) {
  const float shown = static_cast<float>(fraction);
  gauge.SetValue(static_cast<int>(static_cast<double>(shown) * 100.0));
}
