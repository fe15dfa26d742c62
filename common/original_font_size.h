#pragma once

#include <wx/font.h>
#include <wx/window.h>

// Gives a window the 8-point size of the dialog font of the platform its layout was drawn for;
// the controls made on it afterwards take it too. The toolkit's own font here is a quarter
// larger, and with it a panel whose pixel sizes were chosen for the smaller font needs more
// width than its window has.
inline void UseOriginalFontSize(wxWindow& window) {
  wxFont font = window.GetFont();
  font.SetPointSize(8);
  window.SetFont(font);
}
