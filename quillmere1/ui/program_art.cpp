/*
 * Loads the named embedded picture and copies its bitmap into an icon.
 */
#include "program_art.h"

#include <wx/bitmap.h>

#include "embedded_art.h"

wxIcon GetProgramIcon(const std::string& name) {
  wxIcon icon;
  icon.CopyFromBitmap(LoadArt(name));
  return icon;
}
