#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// LoadArt: the program's images, asked for by their resource name.
#include "embedded_art.h"

// "ICON_A_APP" at every size drawn, for the title bar, the task bar and the desktop.
wxIconBundle LoadAppIcons();
