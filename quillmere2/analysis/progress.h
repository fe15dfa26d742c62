#pragma once

#include "text_surface.h"

// Every analysis pass (the run's scan and painting passes, the hidden pass, the marking of a
// word) counts its steps on one counter that is never reset, so the steps at which the gauge
// moves shift from one action to the next.
int GetProgressTick();
void SetProgressTick(int tick);

// Counts one step; true when the step falls on the pass's period and the gauge should move.
bool TakeProgressStep(int period);

// Shows a fraction of the work on the gauge the way the gauge has always shown it: the
// fraction is kept in single precision, so 0.7 shows as 69 and 0.9 as 89.
void ShowProgress(ProgressGauge& gauge, double fraction);
