#include "progress.h"

namespace {
int s_progressTick = 0;
}  // namespace

int GetProgressTick() { return s_progressTick; }

void SetProgressTick(int tick) { s_progressTick = tick; }

bool TakeProgressStep(int period) {
  const int tick = s_progressTick;
  // A long session can run the counter past the largest int: let it wrap instead of overflowing.
  s_progressTick = static_cast<int>(static_cast<unsigned>(tick) + 1u);
  return tick % period == 0;
}

void ShowProgress(ProgressGauge& gauge, double fraction) {
  const float shown = static_cast<float>(fraction);
  gauge.SetValue(static_cast<int>(static_cast<double>(shown) * 100.0));
}
