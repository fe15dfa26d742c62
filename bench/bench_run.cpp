#include "bench_run.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

using Clock = std::chrono::steady_clock;

void PrintOnAssert(const wxString& file, int line, const wxString&, const wxString& condition,
                   const wxString& message) {
  std::fprintf(stderr, "toolkit assert %s:%d %s %s\n", file.utf8_str().data(), line,
               condition.utf8_str().data(), message.utf8_str().data());
}

}  // namespace

double SecondsOf(const std::function<void()>& action) {
  const auto start = Clock::now();
  action();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double FastestOf(int times, const std::function<void()>& action) {
  double best = 1e300;
  for (int i = 0; i < times; ++i) best = std::min(best, SecondsOf(action));
  return best;
}

void Settle() {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  int quiet = 0;
  while (quiet < 20 && Clock::now() < deadline) {
    wxYield();
    quiet = wxTheApp->Pending() ? 0 : quiet + 1;
    wxMilliSleep(2);
  }
}

int RunWithToolkit(int argc, char** argv, const std::function<void()>& measure) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "The toolkit did not start: run under xvfb-run -a.\n");
    return 1;
  }
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(PrintOnAssert);
  measure();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("\npeak resident size of the whole process: %.1f MB\n",
              static_cast<double>(usage.ru_maxrss) / 1e3);
  wxEntryCleanup();
  return 0;
}
