#pragma once

#include <wx/textctrl.h>

// Appends a text that is to be read from its start. GTK scrolls a text view to an appended
// end when the view stands at its bottom, which a view not laid out yet always does: once laid
// out, it would show only the last line. Scrolling to the start replaces that scroll.
inline void AppendShownFromStart(wxTextCtrl& control, const wxString& text) {
  control.AppendText(text);
  control.ShowPosition(0);
}
