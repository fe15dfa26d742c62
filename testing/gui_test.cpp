#include "gui_test.h"

#include <unistd.h>
#include <cstdio>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/window.h>

bool YieldUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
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
  YieldUntil([] { return false; }, duration);
}

wxPoint PositionOnDisplay(const wxWindow& window) {
  int x = 0;
  int y = 0;
  gdk_window_get_root_origin(gtk_widget_get_window(window.GetHandle()), &x, &y);
  return {x, y};
}

bool WrapsWithinItsWidth(const wxTextCtrl& control) {
  const wxPoint end = control.PositionToCoords(control.GetLastPosition());
  return end.y > control.PositionToCoords(0).y && end.x < control.GetClientSize().x;
}

StandardErrorCapture::StandardErrorCapture()
    : m_savedError(dup(STDERR_FILENO)), m_file(fileno(tmpfile())) {
  fflush(stderr);
  dup2(m_file, STDERR_FILENO);
}

StandardErrorCapture::~StandardErrorCapture() {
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
    const ssize_t read = pread(m_file, buffer, sizeof buffer, at);
    if (read <= 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(read));
    at += read;
  }
  return text;
}
