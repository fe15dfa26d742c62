#pragma once

class wxDialog;

// The Help and About dialogs are drawn for a fixed size and position, which the toolkit
// here does not keep on its own.

// Grows the dialog where its texts need more room than its size gives them: the
// toolkit's fonts here are wider than those the size was chosen for, and a cut text
// would lose its last lines.
void GrowToFitContent(wxDialog& dialog);

// Shows the dialog where it was created: the toolkit here centres a modal dialog on the
// main window whatever position it was given.
void KeepCreatedPosition(wxDialog& dialog);
