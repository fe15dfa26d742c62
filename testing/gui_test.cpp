/*
 * Drives real GTK windows from tests under X. It runs the event loop until a condition holds or a
 * time passes, fakes wheel, pointer and button input through the X server's test extension, and
 * finds what GTK shows, such as context menus, modal dialogs and wrapped lines. Most helpers end
 * by yielding to the loop, since layout, painting and input happen only while it runs.
 * StandardErrorCapture sends descriptor 2 into a temporary file for its lifetime and can read that
 * file back at any time.
 */
#include "gui_test.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>

#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

bool YieldUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is checked before the deadline, so one that already holds returns true at once;
  // the 5 ms sleep keeps idle passes from spinning.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    wxYield();
    wxMilliSleep(5);
  }
  return true;
}

void YieldFor(std::chrono::milliseconds duration) {
  // The condition never holds, so this always runs the whole duration, and the false it returns is
  // dropped.
  YieldUntil([] { return false; }, duration);
}

void RunAsTheProgramFor(std::chrono::milliseconds duration) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < deadline) {
    // A non-blocking iteration dispatches the ready sources of the most urgent priority and
    // returns false when none were ready; only then does it sleep, so queued work runs back to
    // back.
    if (!g_main_context_iteration(nullptr, FALSE)) {
      wxMilliSleep(1);
    }
  }
}

wxPoint PositionOnDisplay(const wxWindow& window) {
  int x = 0;
  int y = 0;
  gdk_window_get_root_origin(gtk_widget_get_window(window.GetHandle()), &x, &y);
  return {x, y};
}

wxSize ResizeOnScreen(wxTopLevelWindow& window, const wxSize& size) {
  GtkAllocation inside;
  gtk_widget_get_allocation(window.GetHandle(), &inside);
  // The frame is the outer size minus GTK's allocation, and gtk_window_resize takes the inner
  // size: asking 800x600 with a 0x37 frame requests 800x563. The max keeps each side at least 1.
  const wxSize frame = window.GetSize() - wxSize(inside.width, inside.height);
  gtk_window_resize(GTK_WINDOW(window.GetHandle()), std::max(1, size.x - frame.x),
                    std::max(1, size.y - frame.y));
  // The window manager answers, then the program lays the window out.
  YieldFor(std::chrono::milliseconds(300));
  return window.GetSize();
}

bool PasteOverEverything(wxTextCtrl& control, const wxString& text) {
  // Selecting everything first makes the paste replace the whole text rather than insert at the
  // caret.
  control.SelectAll();
  if (!wxTheClipboard->Open()) {
    return false;
  }
  wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Close();
  control.Paste();
  // Success means the control holds as many positions as the text has characters, within the
  // default five seconds.
  const bool pasted =
      YieldUntil([&] { return control.GetLastPosition() == static_cast<long>(text.length()); });
  // GTK goes on laying the pasted text out.
  YieldFor(std::chrono::milliseconds(500));
  return pasted;
}

namespace {

Display* TestDisplay() { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

void PressButton(unsigned button, bool down) {
  // Flushing sends the event now instead of leaving it in Xlib's buffer.
  XTestFakeButtonEvent(TestDisplay(), button, down ? True : False, CurrentTime);
  XFlush(TestDisplay());
}

// The simulator of the toolkit has no wheel; the X server's test extension, which it uses for
// the buttons, has: the wheel's notches are presses of buttons 4 to 7 (up, down, left, right).
void TurnWheel(unsigned button, int notches, void (*run)(std::chrono::milliseconds)) {
  for (int i = 0; i < notches; ++i) {
    PressButton(button, true);
    PressButton(button, false);
    run(std::chrono::milliseconds(30));
  }
  run(std::chrono::milliseconds(300));
}

}  // namespace

void TurnWheelDown(int notches, void (*run)(std::chrono::milliseconds)) {
  TurnWheel(5, notches, run);
}

void TurnWheelRight(int notches) { TurnWheel(7, notches, YieldFor); }

GtkWidget* ShownContextMenuOf(const wxTextCtrl& control) {
  // A multi-line control's handle wraps the text view, and the menu is attached to that view; GTK
  // shows a popup menu as the child of a toplevel of its own, and the last visible match wins.
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(control.GetHandle()));
  GtkWidget* shown = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window != nullptr; window = window->next) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(window->data));
    if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_visible(child) &&
        gtk_menu_get_attach_widget(GTK_MENU(child)) == view) {
      shown = child;
    }
  }
  // Only the list is freed; the toplevel windows belong to GTK.
  g_list_free(windows);
  return shown;
}

void MovePointer(const wxPoint& screenPoint) {
  XTestFakeMotionEvent(TestDisplay(), -1, screenPoint.x, screenPoint.y, CurrentTime);
  XFlush(TestDisplay());
}

void PressLeftButton(bool down) { PressButton(1, down); }

long FirstShownLine(const wxTextCtrl& control) {
  long column = 0;
  long row = -1;
  // The point (1,1) lies just inside the top left corner; row stays -1 when the hit test gives
  // none.
  control.HitTest(wxPoint(1, 1), &column, &row);
  return row;
}

wxDialog* ShownModalDialog() {
  wxDialog* dialog = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* modal = dynamic_cast<wxDialog*>(window); modal && modal->IsModal()) {
      dialog = modal;
    }
  }
  if (dialog) {
    // The dialog is returned even if this wait times out; the 200 ms after it let the dialog
    // paint.
    YieldUntil([dialog] { return dialog->IsShownOnScreen(); });
    YieldFor(std::chrono::milliseconds(200));
  }
  return dialog;
}

bool EscapeEndsModal(wxDialog& dialog) {
  // Without a window manager keys go to the window under the pointer.
  wxUIActionSimulator input;
  input.MouseMove(dialog.ClientToScreen(wxPoint(20, 20)));
  YieldFor(std::chrono::milliseconds(100));
  input.Char(WXK_ESCAPE);
  const bool ended = YieldUntil([&dialog] { return !dialog.IsModal(); }, std::chrono::seconds(2));
  if (!ended) {
    // Ending the loop with wxID_CANCEL keeps a dialog that ignored Escape from hanging the test.
    dialog.EndModal(wxID_CANCEL);
  }
  return ended;
}

bool WrapsWithinItsWidth(const wxTextCtrl& control) {
  const wxPoint end = control.PositionToCoords(control.GetLastPosition());
  // A last position lower than the first shows a second line, and its x inside the client width
  // shows the line broke instead of running past the edge.
  return end.y > control.PositionToCoords(0).y && end.x < control.GetClientSize().x;
}

StandardErrorCapture::StandardErrorCapture()
    : m_savedError(dup(STDERR_FILENO)), m_file(fileno(tmpfile())) {
  // Output buffered before the capture is flushed to the real standard error first.
  fflush(stderr);
  dup2(m_file, STDERR_FILENO);
}

StandardErrorCapture::~StandardErrorCapture() {
  // Flushing before the switch back puts everything buffered during the capture into the file.
  fflush(stderr);
  dup2(m_savedError, STDERR_FILENO);
  close(m_savedError);
  // The captured text goes on to the real standard error, for the test's log.
  fputs(Text().c_str(), stderr);
}

std::string StandardErrorCapture::Text() const {
  fflush(stderr);
  std::string text;
  char buffer[4096];
  for (off_t at = 0;;) {
    // pread reads from offset 0 without moving the offset that descriptor 2 shares, so later
    // writes still append and the capture goes on; a result of 0 or less ends the loop.
    const ssize_t read = pread(m_file, buffer, sizeof buffer, at);
    if (read <= 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(read));
    at += read;
  }
  return text;
}
