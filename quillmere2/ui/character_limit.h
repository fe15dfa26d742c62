#pragma once

class wxTextCtrl;

// Lets at most `limit` characters be typed or pasted into a one-line field, while a value the
// program writes is shown whole, however long. The toolkit's own limit here refuses the
// program's writes too, so the fields keep theirs this way.
void LimitTypedCharacters(wxTextCtrl* field, int limit);
