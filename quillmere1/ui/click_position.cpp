/*
 * Turns a point in a text control into a character position, giving nothing when the hit test
 * fails or the found row and column have no position.
 */
#include "click_position.h"

#include <wx/textctrl.h>

std::optional<int> ClickedPosition(const wxTextCtrl& control, const wxPoint& point) {
  wxTextCoord column = 0;
  wxTextCoord row = 0;
  if (control.HitTest(point, &column, &row) == wxTE_HT_UNKNOWN) return std::nullopt;
  const long position = control.XYToPosition(column, row);
  // XYToPosition gives -1 for a column and row outside the text.
  if (position < 0) return std::nullopt;
  return static_cast<int>(position);
}
