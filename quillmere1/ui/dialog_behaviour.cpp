#include "dialog_behaviour.h"

#include <wx/dialog.h>

void GrowToFitContent(wxDialog& dialog) {
  wxSize size = dialog.GetSize();
  size.IncTo(dialog.GetBestSize());
  dialog.SetSize(size);
}

void CloseOnEscape(wxDialog& dialog) {
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      dialog.Close();
    } else {
      event.Skip();
    }
  });
}
