#include "person.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <gtk/gtk.h>

#include "gui_test.h"

namespace {

constexpr auto kDoubleClickTime = std::chrono::milliseconds(600);

void LetTheDisplayCatchUp() { YieldFor(std::chrono::milliseconds(50)); }

// A point in the left half of a character: the hit test gives the character boundary
// nearest to a point, and an 'i' is only four pixels wide.
wxPoint LeftPartOf(const wxTextCtrl& control, long position) {
  const wxPoint corner = control.PositionToCoords(position);
  const wxPoint next = control.PositionToCoords(position + 1);
  const int width = next.y == corner.y && next.x > corner.x ? next.x - corner.x : 4;
  return wxPoint(corner.x + std::max(1, width / 4), corner.y + 6);
}

}  // namespace

void Person::ClickText(wxTextCtrl& control, long position, int modifiers) {
  control.ShowPosition(position);
  // GTK scrolls and lays out a long text in steps: wait until the point aims at the position.
  wxPoint point = wxDefaultPosition;
  const auto aimed = [&] {
    point = LeftPartOf(control, position);
    long hit = -1;
    return control.GetClientRect().Contains(point) &&
           control.HitTest(point, &hit) != wxTE_HT_UNKNOWN && hit == position;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!aimed() && std::chrono::steady_clock::now() < deadline) {
    LetTheDisplayCatchUp();
  }
  ASSERT_TRUE(aimed()) << "position " << position << " is not on screen";
  Click(control.ClientToScreen(point), modifiers);
}

void Person::ClickWindow(wxWindow& window, const wxPoint& clientPoint) {
  Click(window.ClientToScreen(clientPoint), wxMOD_NONE);
}

// The toolkit cannot tell where a tool is on GTK; the bar's GTK items, one per tool in
// order, can.
void Person::ClickTool(wxToolBar& bar, int toolId) {
  GtkWidget* toolbar = bar.GetHandle();
  if (!GTK_IS_TOOLBAR(toolbar)) {
    toolbar = gtk_bin_get_child(GTK_BIN(toolbar));  // its event box
  }
  GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(toolbar), bar.GetToolPos(toolId));
  ASSERT_NE(item, nullptr) << "no tool " << toolId << " on the bar";
  GtkAllocation place;
  gtk_widget_get_allocation(GTK_WIDGET(item), &place);
  GtkAllocation barPlace;
  gtk_widget_get_allocation(toolbar, &barPlace);
  const wxPoint middle(place.x - barPlace.x + place.width / 2,
                       place.y - barPlace.y + place.height / 2);
  Click(bar.GetScreenPosition() + middle, wxMOD_NONE);
}

void Person::PressKey(wxWindow& over, int key) {
  m_simulator.MouseMove(over.GetScreenRect().GetPosition() + wxPoint(20, 20));
  LetTheDisplayCatchUp();
  m_simulator.Char(key);
}

void Person::Click(const wxPoint& screenPoint, int modifiers) {
  YieldUntil([this] { return std::chrono::steady_clock::now() - m_lastClick >= kDoubleClickTime; });
  m_simulator.MouseMove(screenPoint);
  LetTheDisplayCatchUp();
  if (modifiers & wxMOD_CONTROL) {
    m_simulator.KeyDown(WXK_CONTROL);
  }
  if (modifiers & wxMOD_ALT) {
    m_simulator.KeyDown(WXK_ALT);
  }
  m_simulator.MouseClick();
  if (modifiers & wxMOD_ALT) {
    m_simulator.KeyUp(WXK_ALT);
  }
  if (modifiers & wxMOD_CONTROL) {
    m_simulator.KeyUp(WXK_CONTROL);
  }
  m_lastClick = std::chrono::steady_clock::now();
}

Rgb BackgroundAt(wxTextCtrl& control, long position) {
  wxTextAttr style;
  if (!control.GetStyle(position, style) || !style.HasBackgroundColour()) {
    return HighlightScheme::White;
  }
  const wxColour colour = style.GetBackgroundColour();
  return {colour.Red(), colour.Green(), colour.Blue()};
}
