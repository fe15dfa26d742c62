#pragma once

#include <chrono>

#include <wx/uiaction.h>

#include "highlight_scheme.h"

class wxTextCtrl;
class wxToolBar;
class wxWindow;

// Keyboard and mouse input as a person gives it, through the X server. With no window
// manager, keys go to the window under the pointer, so every action first moves the
// pointer over the window it is meant for.
class Person {
 public:
  // Clicks the character at a text position, holding the modifier keys (wxMOD_CONTROL,
  // wxMOD_ALT) meanwhile. The control is first scrolled to the position.
  void ClickText(wxTextCtrl& control, long position, int modifiers = wxMOD_NONE);
  void ClickWindow(wxWindow& window, const wxPoint& clientPoint);
  void ClickTool(wxToolBar& bar, int toolId);
  void PressKey(wxWindow& over, int key);

 private:
  void Click(const wxPoint& screenPoint, int modifiers);

  wxUIActionSimulator m_simulator;
  // Two clicks closer than this would make a double click.
  std::chrono::steady_clock::time_point m_lastClick{};
};

// The background a text control shows at a position: a position never painted reads as
// the control's white.
Rgb BackgroundAt(wxTextCtrl& control, long position);
