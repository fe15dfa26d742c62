#include "window_placement.h"

#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void KeepCreatedPosition(wxTopLevelWindow& window) {
#ifdef __WXGTK__
  // Realized now, at its size, the window is shown at once; otherwise the toolkit realizes it
  // at 2 x 1 pixels, where GTK warns that nothing fits, and holds it back for the frame size.
  gtk_widget_realize(window.GetHandle());
  const wxPoint position = window.GetPosition();
  window.Bind(wxEVT_SHOW, [&window, position](wxShowEvent& event) {
    if (event.IsShown()) gtk_window_move(GTK_WINDOW(window.GetHandle()), position.x, position.y);
    event.Skip();
  });
#else
  (void)window;
#endif
}
