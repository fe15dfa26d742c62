#pragma once

class wxTopLevelWindow;

// Shows a window where it stands when this is called: at the position it was created at, or
// where Centre put it. On GTK the toolkit first shows a window only once the window manager
// has told it the size of the frame it draws around it, and the window manager places a
// window shown that late by its own rules (at the top left corner, under openbox); a modal
// dialog is also centred on its parent whatever its position. Only GTK itself can move the
// window back, as the toolkit believes it already stands there. Call it once the window is
// built, before it is shown.
void KeepCreatedPosition(wxTopLevelWindow& window);
