#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <wx/gdicmn.h>

class wxTextCtrl;
class wxWindow;

// Helpers for tests that drive real windows under the test main of this folder.

// Lets the event loop run until `condition` holds or `timeout` has passed; returns whether
// the condition holds. Windows lay out, paint and take input only while the loop runs.
bool YieldUntil(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Lets the event loop run for a while, for what has no condition to wait for (a first layout).
void YieldFor(std::chrono::milliseconds duration);

// Where the display shows a window's top left corner, which is not always where the toolkit
// believes it is.
wxPoint PositionOnDisplay(const wxWindow& window);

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
