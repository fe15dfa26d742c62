#include "live_gauge.h"

#include <wx/gauge.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

// A value left undrawn is drawn by the event loop as soon as the pass is over.
void LiveGauge::SetValue(int value) {
  // A pass sets the value at every step that may move the gauge, often the same value
  // again, and GTK asks for a new layout of the bar at each, same value or not.
  if (value != m_gauge.GetValue()) {
    m_gauge.SetValue(value);
  }
  if (value == m_drawnValue) {
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now - m_drawnAt < kRedrawInterval) {
    return;
  }
  Draw();
  m_drawnValue = value;
  m_drawnAt = now;
}

void LiveGauge::Draw() {
#ifdef __WXGTK__
  // GTK sizes the filled part of the bar in the layout step of the event loop, which a long
  // pass holds up: lay the window out here, as that step would.
  GtkWidget* window = gtk_widget_get_toplevel(m_gauge.GetHandle());
  if (GTK_IS_CONTAINER(window)) {
    gtk_container_check_resize(GTK_CONTAINER(window));
  }
#endif
  m_gauge.Update();
}
