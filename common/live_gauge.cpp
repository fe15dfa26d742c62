#include "live_gauge.h"

#include <algorithm>
#include <string>

#include <wx/gauge.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include "theme_rule.h"
#endif

namespace {

// GTK's theme draws a progress bar as a thin line across the space it is given, which a writer
// hardly sees at the foot of the window; the gauge fills the height it was given, as a Windows
// gauge does.
void FillGivenHeight(wxGauge& gauge) {
#ifdef __WXGTK__
  const std::string height = std::to_string(std::max(gauge.GetSize().y - 2, 1));
  const std::string rule =
      "progressbar trough, progressbar progress { min-height: " + height + "px; }";
  GtkStyleProvider* style = NewThemeRule(rule.c_str());
  AddThemeRule(gauge.GetHandle(), style);
  g_object_unref(style);
#else
  (void)gauge;
#endif
}

}  // namespace

LiveGauge::LiveGauge(wxGauge& gauge) : m_gauge(gauge), m_value(gauge.GetValue()) {
  FillGivenHeight(gauge);
}

void LiveGauge::SetValue(int value) {
  m_value = value;
  if (m_held.empty()) {
    Show(value);
  } else if (value != m_held.back()) {
    m_held.push_back(value);
  }
}

void LiveGauge::HoldForPainting() {
  if (m_held.empty()) {
    m_held.push_back(m_gauge.GetValue());
  }
}

// The values held are drawn in the order they were set, each for an equal part of the
// painting, the last one when it is over: a pass that goes back to 0 while its paints wait
// (a click's undo, then its mark) moves the gauge as it did in memory.
void LiveGauge::ShowPaintingDone(double done) {
  if (!m_held.empty()) {
    const std::size_t set = m_held.size() - 1;
    const double part = std::clamp(done, 0.0, 1.0);
    Show(m_held[std::min(set, static_cast<std::size_t>(static_cast<double>(set) * part))]);
  }
}

void LiveGauge::EndPainting() {
  if (!m_held.empty()) {
    m_held.clear();
    Show(m_value);
  }
}

// A value left undrawn is drawn by the event loop as soon as the pass is over.
void LiveGauge::Show(int value) {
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
