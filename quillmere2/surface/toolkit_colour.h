#pragma once

#include <wx/colour.h>

#include "highlight_scheme.h"

// The analysis' colours in the form the toolkit takes them, and back.

inline wxColour ToColour(Rgb rgb) { return wxColour(rgb.r, rgb.g, rgb.b); }

inline Rgb RgbOf(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }
