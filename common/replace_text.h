#pragma once

#include <wx/textctrl.h>

// Replaces a control's whole text without a change event, dropping every colour and style of
// the old text, as a new text does on the platform the program was first made for. GTK keeps
// the old styles when the new text equals the old one, so the control is emptied first.
inline void ReplaceText(wxTextCtrl& control, const wxString& text) {
  control.ChangeValue(wxString());
  control.ChangeValue(text);
}
