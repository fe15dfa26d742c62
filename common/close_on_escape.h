#pragma once

class wxDialog;

// Lets the Escape key close a dialog as its close box does, as the original platform closes a
// dialog without a Cancel button: without a window manager there is no title bar, and a modal
// dialog without buttons could not be left.
void CloseOnEscape(wxDialog& dialog);
