#include "window_placement.h"

#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void KeepCreatedPosition(wxTopLevelWindow& window) {
#ifdef __WXGTK__
  // With no size of its own yet the window would be realized at 2 x 1 pixels, where GTK warns
  // that nothing fits; with its size it is realized at that size.
  const wxSize size = window.GetSize();
  GtkAllocation allocation{0, 0, size.x, size.y};
  gtk_widget_set_allocation(window.GetHandle(), &allocation);

  const wxPoint position = window.GetPosition();
  window.Bind(wxEVT_SHOW, [&window, position](wxShowEvent& event) {
    if (event.IsShown()) {
      gtk_window_move(GTK_WINDOW(window.GetHandle()), position.x, position.y);
    }
    event.Skip();
  });
#else
  (void)window;
#endif
}
