#pragma once

#include <wx/gdicmn.h>

class wxTextCtrl;

// The position of the character under a point of the control (client coordinates), or -1
// when the toolkit cannot tell one. A click on the right half of a letter is meant for that
// letter.
long CharacterPositionAt(const wxTextCtrl& control, const wxPoint& point);
