/*
 * Binds a key hook that closes the dialog on Escape and passes other keys on.
 */
#include "close_on_escape.h"

#include <wx/dialog.h>

void CloseOnEscape(wxDialog& dialog) {
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      dialog.Close();
    } else {
      // Without Skip, the hook would swallow every other key before the dialog's controls saw it.
      event.Skip();
    }
  });
}
