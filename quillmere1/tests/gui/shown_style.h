#pragma once

#include <iosfwd>

#include <wx/textctrl.h>

#include "styled_surface.h"

// The style the control shows at a position, read through the toolkit alone. A position
// never painted has no background: the editor's white.
TextStyle ShownStyle(wxTextCtrl& control, long position);

std::ostream& operator<<(std::ostream& out, const TextStyle& style);
