#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <wx/gdicmn.h>

typedef struct _GtkWidget GtkWidget;
class wxDialog;
class wxString;
class wxTextCtrl;
class wxTopLevelWindow;
class wxWindow;

// Helpers for tests that drive real windows under the test main of this folder.

// Lets the event loop run until `condition` holds or `timeout` has passed; returns whether
// the condition holds. Windows lay out, paint and take input only while the loop runs.
bool YieldUntil(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Lets the event loop run for a while, for what has no condition to wait for (a first layout).
void YieldFor(std::chrono::milliseconds duration);

// Lets the event loop run for a while as the program's own loop runs it: one step of the most
// urgent work at a time. The two above go on until no work is left, which includes GTK's
// measuring of every line of a long text, seconds that a writer does not wait for.
void RunAsTheProgramFor(std::chrono::milliseconds duration);

// Where the display shows a window's top left corner, which is not always where the toolkit
// believes it is.
wxPoint PositionOnDisplay(const wxWindow& window);

// Resizes a window as the window manager does when the user drags its border (`size` counts the
// window manager's frame, as the toolkit's sizes do): GTK keeps the window within the limits the
// program gave it, and the program lays it out at the size it gets. Returns the size it got.
wxSize ResizeOnScreen(wxTopLevelWindow& window, const wxSize& size);

// Replaces the whole text of a focused text control by pasting a text from the clipboard, as a
// writer pastes a novel; returns whether the control came to hold it.
bool PasteOverEverything(wxTextCtrl& control, const wxString& text);

// Turns the mouse wheel down by notches under the pointer, as a writer scrolls, and lets the
// event loop run between them and after them.
void TurnWheelDown(int notches, void (*run)(std::chrono::milliseconds) = YieldFor);
// Tilts the wheel right by notches under the pointer, as a writer scrolls sideways.
void TurnWheelRight(int notches);

// The context menu GTK shows for a multi-line text control, a window of its own found by the
// control it belongs to; null while none shows.
GtkWidget* ShownContextMenuOf(const wxTextCtrl& control);

// The pointer and its left button, moved at once through the X server's test extension: the
// toolkit's simulator runs the event loop until no work is left.
void MovePointer(const wxPoint& screenPoint);
void PressLeftButton(bool down);

// The line that the top of a multi-line text control shows.
long FirstShownLine(const wxTextCtrl& control);

// The modal dialog up now, once it shows on the display, or null when none is up. For a check
// of a dialog while its modal loop runs (called from the loop, as by CallAfter).
wxDialog* ShownModalDialog();

// Presses Escape over a modal dialog and returns whether that ended its modal loop; ends the
// loop itself otherwise, so that the test goes on.
bool EscapeEndsModal(wxDialog& dialog);

// Whether a multi-line control shows its text on more than one line, its last character
// within its width: its lines wrap.
bool WrapsWithinItsWidth(const wxTextCtrl& control);

// Collects what the program writes to its standard error (GTK's warnings go there) from its
// construction to its destruction.
class StandardErrorCapture {
 public:
  StandardErrorCapture();
  ~StandardErrorCapture();
  // What was written so far; the capture goes on.
  std::string Text() const;

 private:
  int m_savedError;
  int m_file;
};
