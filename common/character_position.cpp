#include "character_position.h"

#include <wx/textctrl.h>

// GTK's hit test gives the character boundary nearest to the point, which in the right half
// of a character is the boundary after it.
long CharacterPositionAt(const wxTextCtrl& control, const wxPoint& point) {
  long position = -1;
  if (control.HitTest(point, &position) == wxTE_HT_UNKNOWN) {
    return -1;
  }
  if (position > 0) {
    const wxPoint boundary = control.PositionToCoords(position);
    const bool sameLine = control.PositionToCoords(position - 1).y == boundary.y;
    if (sameLine && point.x < boundary.x) {
      return position - 1;
    }
  }
  return position;
}
