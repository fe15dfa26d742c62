#pragma once

#include <string>

#include "configuration.h"
#include "progress_gauge.h"
#include "text_surface.h"

// The analysis run behind Process: finds phrase matches, searched words, distant and close
// repetitions in the editor's text in one scan, repaints the editor with them (hidden while
// it paints), greys the hidden words, empties the selected word and writes the top-list text.
// The options must be clamped: the ring of distant repetitions needs m_distantNb >= 2.
void ProcessText(const Configuration& config, ProgressGauge& gauge, std::string& lastWord,
                 TextSurface& editor, std::string& topListText);
