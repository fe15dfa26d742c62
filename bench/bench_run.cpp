#include "bench_run.h"

#include "bench_texts.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <glib.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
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
  for (int i = 0; i < times; ++i) {
    best = std::min(best, SecondsOf(action));
  }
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

double RunUntilIdle(int limit) {
  const auto start = Clock::now();
  while (Clock::now() - start < std::chrono::seconds(limit)) {
    if (!g_main_context_pending(nullptr)) {
      wxMilliSleep(20);
      if (!g_main_context_pending(nullptr)) {
        break;
      }
    }
    g_main_context_iteration(nullptr, false);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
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

namespace {

// Every modal dialog (the statistics box of a Process) is answered at once with OK.
class AnswerEveryDialog : public wxModalDialogHook {
 protected:
  int Enter(wxDialog*) override { return wxID_OK; }
  void Exit(wxDialog*) override {}
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class CloseStepApp : public wxApp {
 public:
  CloseStepApp(std::string step, std::string text, const OpenAndProcess& openAndProcess)
      : m_step(std::move(step)), m_text(std::move(text)), m_openAndProcess(openAndProcess) {}

  bool OnInit() override {
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(PrintOnAssert);
    m_hook.Register();
    wxFrame* window = m_openAndProcess(m_text);
    if (m_step == "busy") {
      std::printf("%.2f", RunUntilIdle(300));
      window->Destroy();
      return false;
    }
    closeRequested = Clock::now();
    closeRequestedWall = std::chrono::system_clock::now();
    window->Close();
    return true;
  }

  static inline Clock::time_point closeRequested;
  static inline std::chrono::system_clock::time_point closeRequestedWall;

 private:
  std::string m_step;
  std::string m_text;
  const OpenAndProcess& m_openAndProcess;
  AnswerEveryDialog m_hook;
};

double SecondsSinceCloseUntilWritten(const char* file) {
  struct stat status {};
  if (stat(file, &status) != 0) {
    return -1;
  }
  const auto written = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(status.st_mtim.tv_sec) +
          std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
  return std::chrono::duration<double>(written - CloseStepApp::closeRequestedWall).count();
}

}  // namespace

int RunCloseStep(int argc, char** argv, const std::string& step, const std::string& textFile,
                 const char* optionFile, const OpenAndProcess& openAndProcess) {
  std::ifstream file(textFile, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  wxApp::SetInstance(new CloseStepApp(step, bytes.str(), openAndProcess));
  const int result = wxEntry(argc, argv);
  if (step == "close") {
    std::printf("%.3f %.3f", SecondsSince(CloseStepApp::closeRequested),
                SecondsSinceCloseUntilWritten(optionFile));
  }
  return result;
}

namespace {

void MeasureClose(const std::string& self, const std::string& textName, const std::string& text) {
  char folder[] = "/tmp/qm_close_bench_XXXXXX";
  if (!mkdtemp(folder)) {
    return;
  }
  const std::string textFile = std::string(folder) + "/text";
  std::ofstream(textFile, std::ios::binary) << text;
  auto run = [&](const char* step) {
    const std::string command = std::string("cd ") + folder + " && '" + self + "' --close " + step +
                                " " + textFile + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
      }
      pclose(pipe);
    }
    return output;
  };
  const std::string busy = run("busy");
  const std::string close = run("close");
  double closeSeconds = -1, writtenSeconds = -1;
  std::sscanf(close.c_str(), "%lf %lf", &closeSeconds, &writtenSeconds);
  std::printf(
      "  %s: busy after Process %s s; close request to exit %.2f s, option file written after %.2f s\n",
      textName.c_str(), busy.c_str(), closeSeconds,
      // The file's time is kept to a few milliseconds: a file written at once can seem early.
      std::max(0.0, writtenSeconds));
  std::filesystem::remove_all(folder);
}

}  // namespace

double SecondsToStart(const std::function<void()>& writeOptions,
                      const std::function<wxFrame*()>& openWindow) {
  const std::filesystem::path before = std::filesystem::current_path();
  char folder[] = "/tmp/qm_start_bench_XXXXXX";
  if (!mkdtemp(folder)) {
    return 0;
  }
  std::filesystem::current_path(folder);
  writeOptions();
  wxFrame* frame = nullptr;
  const double seconds = SecondsOf([&] {
    frame = openWindow();
    frame->Show(true);
    RunUntilIdle(300);
  });
  frame->Destroy();
  RunUntilIdle(300);
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
  return seconds;
}

void MeasureCloses() {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::printf("\nclose after Process, each in a fresh process:\n");
  for (const BenchText& text : LoadBenchTexts(20000000)) {
    MeasureClose(self, text.name, text.bytes);
  }
}
