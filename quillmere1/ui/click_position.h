#pragma once

#include <optional>

#include <wx/gdicmn.h>

class wxTextCtrl;

// The text position of the character nearest to a point of the control (client
// coordinates), or nothing when the control finds no character there.
std::optional<int> ClickedPosition(const wxTextCtrl& control, const wxPoint& point);
