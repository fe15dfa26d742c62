#pragma once

#include <wx/string.h>

#include "cp1252.h"
#include "toolkit_colour.h"
#include "ui_texts.h"

// Values of the analysis core in the form the toolkit takes them: the interface texts here, the
// colours in the surface's toolkit_colour.h.

inline wxString UiText(int textId) { return cp1252::FromBytes(GetUiText(textId)); }
