#pragma once

#include <array>
#include <string>

#include "progress_gauge.h"
#include "styled_surface.h"

struct Parameters;

// The texts of the four columns of the most used words, left to right.
using ColumnTexts = std::array<std::string, 4>;

// One run of Process: resets the editor to the neutral style, paints the small and
// intermediate repetitions in each word's own colour and lists the 48 most frequent words.
// The parameters come unclamped from the option fields.
void AnalyseText(StyledSurface& editor, const Parameters& parameters, ProgressGauge& gauge,
                 ColumnTexts& columnTexts);

// The word count of the statistics: runs of bytes between blanks, line feeds and en dashes.
int CountTextWords(const std::string& text);
