#include "progress.h"

#include <climits>
#include <cstdint>

namespace {
int s_progressTick = 0;

// Steps from `value` up to the next multiple of the period, in plain arithmetic.
std::int64_t StepsUpToMultiple(std::int64_t value, int period) {
  const std::int64_t remainder = (value % period + period) % period;
  return remainder == 0 ? 0 : period - remainder;
}
}  // namespace

int GetProgressTick() { return s_progressTick; }

void SetProgressTick(int tick) { s_progressTick = tick; }

int ProgressSteps::StepsBeforeMove(int tick, int period) {
  const std::int64_t steps = StepsUpToMultiple(tick, period);
  if (tick + steps <= INT_MAX) {
    return static_cast<int>(steps);
  }
  // No multiple is left below the largest int: the counter wraps to the smallest first.
  const std::int64_t stepsToWrap = static_cast<std::int64_t>(INT_MAX) - tick + 1;
  return static_cast<int>(stepsToWrap + StepsUpToMultiple(INT_MIN, period));
}

void ShowProgress(ProgressGauge& gauge, double fraction) {
  const float shown = static_cast<float>(fraction);
  gauge.SetValue(static_cast<int>(static_cast<double>(shown) * 100.0));
}
