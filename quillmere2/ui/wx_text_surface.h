#pragma once

#include <string>

#include "colour_shadow.h"
#include "control_change_watch.h"
#include "text_surface.h"

class wxTextCtrl;

// The analysis' view of a multi-line rich text control (the editor or the top list).
//
// It keeps the control's text and an exact copy of its colours, so colours are read from
// memory instead of the control (15-40 us a position). While the control is hidden, paints
// only change the copy; showing the control hands it the changed ranges at once, in the
// order it paints fast. While it is shown, a paint reaches it at once.
//
// Every paint of the control must pass through this surface; a change made past it (typing,
// a new value) is noticed and the copy is read again from the control before it is used.
class WxTextSurface : public TextSurface {
 public:
  explicit WxTextSurface(wxTextCtrl& control);

  std::string GetText() override;
  void PaintBackground(int from, int to, Rgb colour) override;
  Rgb GetBackground(int position) override;
  int GetScrollPos() override;
  void SetScrollPos(int position) override;
  void Show(bool show) override;
  bool IsShown() override;
  // Also scrolls the control to the selection, which GTK does not do by itself.
  void SetSelection(int from, int to) override;

 private:
  // Reads the text and the colours again when something changed the control.
  void CatchUp();
  void ReadControl(std::string text);
  void FlushToControl();

  wxTextCtrl& m_control;
  ControlChangeWatch m_watch;
  std::string m_text;
  ColourShadow m_colours;
  // The control was hidden while it had the keyboard focus.
  bool m_hadFocus = false;
  // Hidden for a repaint while the control stays on screen: the paints wait all the same.
  bool m_paintsWait = false;
};
