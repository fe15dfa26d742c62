#pragma once

class wxCheckBox;
class wxTextCtrl;
class wxToolBar;

// Corrections to the desktop theme where it would hide what a control shows.

// Lets a one-line field sized for a few characters show them. The theme pads an entry by
// 8 pixels on each side and gives it a 34-pixel minimum height, which would hide most of the
// digits of a number field 8 pixels a character wide and 17 pixels high.
void MakeCompact(wxTextCtrl* field);

// Keeps the box of a coloured check box white with a dark mark. The background colour of
// the control would otherwise fill the box too, and the theme's white mark would vanish on it.
void KeepCheckMarkVisible(wxCheckBox* box);

// Trims the theme's padding around the tools of a bar, which is three times what the tools
// need; with it the three bars and the feature switches would not fit the window's width.
void MakeCompact(wxToolBar* bar);
