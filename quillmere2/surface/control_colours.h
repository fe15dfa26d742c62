#pragma once

#include <functional>

#include "highlight_scheme.h"

class wxTextCtrl;

// The colour a position without a background colour of its own shows: the control's default
// one, white unless the control has another.
Rgb UnpaintedBackground(wxTextCtrl& control);

// Reads the background colours that a rich text control shows, as runs [from, to) of one
// colour in ascending order that cover its whole text.
//
// Reading a position through the toolkit costs 15-40 us on GTK, far too slow for a novel,
// so there the runs come from the text buffer's own tags. A run is also cut where
// `otherTags` changes: on GTK its positions carry a tag that is not one of the surface's own
// background tags, or more than one tag (text pasted from a coloured word inside a coloured
// word carries both colours). Elsewhere it is always false.
using ColourRunSink = std::function<void(int from, int to, Rgb colour, bool otherTags)>;
void ReadControlColours(wxTextCtrl& control, const ColourRunSink& sink);
