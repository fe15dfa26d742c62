#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// The window asks for each of its images through LoadArt, by resource name ("ICON_PROCESS").
#include "embedded_art.h"

// "ICON_A_APP" at every size drawn, for the title bar, the task bar and the desktop.
wxIconBundle LoadAppIcons();
