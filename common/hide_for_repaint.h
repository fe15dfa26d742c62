#pragma once

class wxWindow;

// Hides a text control while the program repaints it, except under a held left mouse
// button: GTK ends the drag selection that a press on the control starts when it hides the
// control, so a click that repaints must leave it on screen. Returns whether it was hidden.
bool HideForRepaint(wxWindow& control);
