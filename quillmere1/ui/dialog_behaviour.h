#pragma once

class wxDialog;

// The Help and About dialogs are drawn for a fixed size and position and are closed with
// the title bar's close box, which the toolkit and desktops here do not all provide (see
// close_on_escape.h).

// Grows the dialog where its texts need more room than its size gives them: the
// toolkit's fonts here are wider than those the size was chosen for, and a cut text
// would lose its last lines.
void GrowToFitContent(wxDialog& dialog);
