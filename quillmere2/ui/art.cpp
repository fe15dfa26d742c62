/*
 * Builds the application's icon bundle, turning each listed art resource into an icon, one per
 * size.
 */
#include "art.h"

namespace {

const char* const kAppIconSizes[] = {"ICON_A_APP", "ICON_A_APP_32", "ICON_A_APP_48",
                                     "ICON_A_APP_64", "ICON_A_APP_128"};

}  // namespace

wxIconBundle LoadAppIcons() {
  wxIconBundle icons;
  for (const char* name : kAppIconSizes) {
    wxIcon icon;
    icon.CopyFromBitmap(LoadArt(name));
    icons.AddIcon(icon);
  }
  return icons;
}
