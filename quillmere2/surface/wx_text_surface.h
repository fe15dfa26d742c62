#pragma once

#include <string>
#include <utility>
#include <vector>

#include "colour_shadow.h"
#include "control_change_watch.h"
#include "painting_progress.h"
#include "text_surface.h"

class wxTextCtrl;

// The analysis' view of a multi-line rich text control (the editor or the top list).
//
// It keeps the control's text and an exact copy of its colours, so colours are read from
// memory instead of the control (15-40 us a position). While the control is hidden, paints
// only change the copy; showing the control hands it the changed ranges at once, in the
// order it paints fast. While it is shown, a paint reaches it at once. On GTK the surface
// paints through background tags of its own (see own_background_tags.h).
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
  // The gauge that shows the painting of paints that waited; none by default.
  void SetPaintingProgress(PaintingProgress* progress) { m_progress.Attach(progress); }
  // Also scrolls the control to the selection, which GTK does not do by itself.
  void SetSelection(int from, int to) override;

 private:
  // Reads the text and the colours again when something changed the control.
  void CatchUp();
  void ReadControl(std::string text);
  void FlushToControl();
  // Paints [from, to) of the control `colour` where it shows `shown` or `colour` already.
  void PaintControl(int from, int to, Rgb colour, Rgb shown);
  // Whether a position of [from, to) was read with tags other than one of the surface's own.
  bool MayCarryOtherTags(int from, int to) const;

  wxTextCtrl& m_control;
  ControlChangeWatch m_watch;
  std::string m_text;
  ColourShadow m_colours;
  // Where the control was last read with other tags (GTK): ascending ranges [from, to). A
  // paint there takes every tag off; it stays listed until the control is read again.
  std::vector<std::pair<int, int>> m_otherTags;
  // The control was hidden while it had the keyboard focus.
  bool m_hadFocus = false;
  // Hidden for a repaint while the control stays on screen: the paints wait all the same.
  bool m_paintsWait = false;
  PaintingProgressLink m_progress;
};
