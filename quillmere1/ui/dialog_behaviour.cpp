/*
 * Grows a dialog to its best size one dimension at a time and never shrinks it: 350x170 with a
 * best size of 320x200 becomes 350x200.
 */
#include "dialog_behaviour.h"

#include <wx/dialog.h>

void GrowToFitContent(wxDialog& dialog) {
  wxSize size = dialog.GetSize();
  size.IncTo(dialog.GetBestSize());
  dialog.SetSize(size);
}
