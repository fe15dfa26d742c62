#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include "cp1252.h"
#include "highlight_scheme.h"
#include "ui_texts.h"

// Values of the analysis core in the form the toolkit takes them.

inline wxString UiText(int textId) { return cp1252::FromBytes(GetUiText(textId)); }

inline wxColour ToColour(Rgb rgb) { return wxColour(rgb.r, rgb.g, rgb.b); }
