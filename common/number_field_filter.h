#pragma once

class wxString;
class wxTextCtrl;

// Lets at most `limit` characters of one line into a one-line field, however they come:
// typed, pasted, middle-click pasted or dropped. Of a text of several lines only the part
// before the first line break goes in (none when it starts with one), and of a text too long
// for the room left the part that fits, as in a Windows edit control. The toolkit's own limit
// here drops such a text whole and refuses the program's values too, and its fields take
// line breaks.
void LimitFieldLength(wxTextCtrl& field, int limit);

// Shows a value the program writes into a limited field whole, however long.
void ShowFieldValue(wxTextCtrl& field, const wxString& value);
