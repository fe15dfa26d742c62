/*
 * Hides the window unless the left button is held, returning which.
 */
#include "hide_for_repaint.h"

#include <wx/utils.h>
#include <wx/window.h>

bool HideForRepaint(wxWindow& control) {
  if (wxGetMouseState().LeftIsDown()) {
    return false;
  }
  control.Show(false);
  return true;
}
