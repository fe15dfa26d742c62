#pragma once

#include <string>

#include "configuration.h"
#include "progress_gauge.h"
#include "text_surface.h"

// Paints every word of the text similar to `word` in the light red of its kind, or with
// `undo` gives each such word back the colour the marking took (grey when the hidden list
// matches it). The text is the editor's, lower-cased; the gauge moves from progressBase to
// progressBase + progressSpan and ends at 0. The caller hides the editor around it.
void MarkWord(const std::string& word, const Configuration& config, TextSurface& editor,
              const std::string& text, bool undo, ProgressGauge& gauge, float progressBase,
              float progressSpan);
