#include "gui_test.h"

#include <wx/app.h>
#include <wx/utils.h>

bool YieldUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    wxYield();
    wxMilliSleep(5);
  }
  return true;
}

void YieldFor(std::chrono::milliseconds duration) {
  YieldUntil([] { return false; }, duration);
}
