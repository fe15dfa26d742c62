#pragma once

#include <string>

#include "configuration.h"
#include "progress_gauge.h"
#include "text_surface.h"

// Greys the coloured words that the hidden list matches and gives the others their colour
// back, reading each word's colour from the editor. The text is the editor's, lower-cased.
// The caller hides the editor around it.
void ProcessHidden(const std::string& text, ProgressGauge& gauge, TextSurface& editor,
                   const Configuration& config);

// The hidden pass of a run, right after the run has painted its findings. The run paints white
// and kind colours only, so no word shows a hidden colour yet: with an empty hidden list the
// pass would change nothing, and it only takes its steps on the gauge.
void ProcessHiddenAfterPainting(const std::string& text, ProgressGauge& gauge, TextSurface& editor,
                                const Configuration& config);
