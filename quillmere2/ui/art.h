#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// The program's images, asked for by their resource name ("ICON_PROCESS"). An unknown name
// gives an invalid bitmap.
wxBitmap LoadArt(const std::string& name);

// "ICON_A_APP" at every size drawn, for the title bar, the task bar and the desktop.
wxIconBundle LoadAppIcons();
