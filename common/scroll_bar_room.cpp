#include "scroll_bar_room.h"

#include <algorithm>

#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void KeepRoomForScrollBars(wxTextCtrl& control) {
#ifdef __WXGTK__
  // The toolkit asks GTK for the control's own size, which GTK would give back as the least
  // size: without that request GTK tells what the scrolled window itself needs.
  GtkWidget* scrolledWindow = control.GetHandle();
  int requestedWidth = -1;
  int requestedHeight = -1;
  gtk_widget_get_size_request(scrolledWindow, &requestedWidth, &requestedHeight);
  gtk_widget_set_size_request(scrolledWindow, -1, -1);
  int leastWidth = 0;
  int leastHeight = 0;
  gtk_widget_get_preferred_width(scrolledWindow, &leastWidth, nullptr);
  gtk_widget_get_preferred_height(scrolledWindow, &leastHeight, nullptr);
  gtk_widget_set_size_request(scrolledWindow, requestedWidth, requestedHeight);

  const wxSize minimum = control.GetEffectiveMinSize();
  control.SetMinSize(wxSize(std::max(minimum.x, leastWidth), std::max(minimum.y, leastHeight)));
#else
  (void)control;
#endif
}
