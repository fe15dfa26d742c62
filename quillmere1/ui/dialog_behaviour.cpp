#include "dialog_behaviour.h"

#include <wx/dialog.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void GrowToFitContent(wxDialog& dialog) {
  wxSize size = dialog.GetSize();
  size.IncTo(dialog.GetBestSize());
  dialog.SetSize(size);
}

void KeepCreatedPosition(wxDialog& dialog) {
#ifdef __WXGTK__
  const wxPoint position = dialog.GetPosition();
  dialog.Bind(wxEVT_SHOW, [&dialog, position](wxShowEvent& event) {
    // The toolkit still believes the dialog stands there, so only GTK can move it back.
    if (event.IsShown()) gtk_window_move(GTK_WINDOW(dialog.GetHandle()), position.x, position.y);
    event.Skip();
  });
#else
  (void)dialog;
#endif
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
