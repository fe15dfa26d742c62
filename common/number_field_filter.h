#pragma once

class wxString;
class wxTextCtrl;

// Lets at most `limit` characters into a one-line field, however they come: typed, pasted,
// middle-click pasted or dropped. Of a text too long for the room left, the part that fits
// goes in, as in a Windows edit control. The toolkit's own limit here drops such a text
// whole and refuses the program's values too.
void LimitFieldLength(wxTextCtrl& field, int limit);

// Shows a value the program writes into a limited field whole, however long.
void ShowFieldValue(wxTextCtrl& field, const wxString& value);
