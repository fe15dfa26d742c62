#pragma once

class wxTextCtrl;

// Raises a multi-line control's minimum size to the least size into which the toolkit fits its
// scroll bars. GTK gives a scroll bar a minimum length (46 pixels with the default theme, the
// control's frame adds two) and, when a control laid out smaller shows one (a list that wraps
// onto a third line, an editor squeezed by a small window), reports a failed assertion
// ("gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkScrollbar") at every layout.
// Call it once the control is created with its size.
void KeepRoomForScrollBars(wxTextCtrl& control);
