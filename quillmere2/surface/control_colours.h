#pragma once

#include <functional>

#include "highlight_scheme.h"

class wxTextCtrl;

// Reads the background colours that a rich text control shows, as runs [from, to) of one
// colour in ascending order that cover its whole text. A position without a background
// colour of its own shows the control's default one, white unless the control has another.
//
// Reading a position through the toolkit costs 15-40 us on GTK, far too slow for a novel,
// so there the runs come from the text buffer's own colour tags.
using ColourRunSink = std::function<void(int from, int to, Rgb colour)>;
void ReadControlColours(wxTextCtrl& control, const ColourRunSink& sink);
