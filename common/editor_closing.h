#pragma once

class wxTextCtrl;

// Readies an editor for the end of its window: empties it. A long text that a run has styled
// is still being laid out by GTK for a while after the run, and the window's deletion waits
// for the whole layout (over a minute after 20 MB); taking the text out first also spares
// GTK taking every style off it while it tears down. Call it once the options are saved: the
// text is gone afterwards.
void EmptyEditorBeforeClosing(wxTextCtrl& editor);
