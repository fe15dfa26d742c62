#pragma once

class wxSize;
class wxTopLevelWindow;

// Gives a window its minimum size, raised to what its controls need at their own minimum sizes
// where they need more: the toolkit's controls here are taller than those the window was drawn
// for, and a control squeezed below its minimum makes GTK warn at every layout (an editor
// shorter than its scroll bar) or is cut off at the window's edge. The frame the window
// manager draws around the window counts in its size and is known only once the window shows,
// so the minimum follows every change of size; it keeps the window from shrinking below what
// the controls need but never makes it grow. Call it once, before the window is shown.
void KeepMinimumSizeForControls(wxTopLevelWindow& window, const wxSize& minimum);
