#pragma once

#include <string>

#include "progress_gauge.h"
#include "styled_surface.h"

struct Parameters;

enum class MarkingMode { Mark, Restore };

// Gives every token of `editorText` that has the same beginning as `word` the click-mark
// background (Mark) or, from its font, the background the last run gave it (Restore).
void PaintOccurrences(StyledSurface& editor, const std::string& editorText, const std::string& word,
                      MarkingMode mode, const Parameters& parameters, ProgressGauge& gauge);

// A click in the editor: restores the previous marking, then marks the word at `position`
// and remembers it in `markedWord` (with its case as written).
void MarkClickedEditorWord(std::string& markedWord, StyledSurface& editor, int position,
                           const Parameters& parameters, ProgressGauge& gauge);
// A click in a column of the most used words: the word comes from the column's text.
void MarkClickedColumnWord(std::string& markedWord, const std::string& columnText,
                           StyledSurface& editor, int position, const Parameters& parameters,
                           ProgressGauge& gauge);
