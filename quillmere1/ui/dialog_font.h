#pragma once

#include <wx/font.h>

// The font of every text in the Help and About dialogs: 10 points, otherwise the
// toolkit's defaults.
inline wxFont MakeDialogFont() {
  return wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                wxEmptyString, wxFONTENCODING_DEFAULT);
}
