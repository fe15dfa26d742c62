#pragma once

#include <ostream>
#include <string>

#include <wx/gdicmn.h>

#include "gui_test.h"
#include "scratch_folder.h"

// Readable points and sizes in the messages of failed checks.
inline void PrintTo(const wxPoint& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const wxSize& size, std::ostream* out) { *out << size.x << " x " << size.y; }
