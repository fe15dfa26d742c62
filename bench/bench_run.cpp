/*
 * Timing helpers and toolkit drivers for the benchmarks: stopwatches around callables, loops that
 * pump the wxWidgets and GLib event loops until they go quiet, and a harness that runs one step
 * per process. MeasureCloses and MeasureReplaces write a text into a temporary folder and rerun
 * this same executable with "--close STEP TEXT_FILE", then parse the numbers that RunCloseStep
 * prints. RunCloseStep installs a CloseStepApp whose OnInit opens and processes the window, then
 * either requests a close or measures one editing step. The close timing spans the app's life
 * through two static time points that OnInit sets and RunCloseStep reads after wxEntry returns.
 */
#include "bench_run.h"

#include "bench_texts.h"
#include "corpus.h"
#include "editor_closing.h"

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
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

using Clock = std::chrono::steady_clock;

// Assert handler installed by RunWithToolkit and CloseStepApp::OnInit: it prints the failed assert
// to stderr and returns, so the run goes on.
void PrintOnAssert(const wxString& file, int line, const wxString&, const wxString& condition,
                   const wxString& message) {
  std::fprintf(stderr, "toolkit assert %s:%d %s %s\n", file.utf8_str().data(), line,
               condition.utf8_str().data(), message.utf8_str().data());
}

}  // namespace

// Uses the monotonic clock, so a change of the system time during the call does not change the
// result.
double SecondsOf(const std::function<void()>& action) {
  const auto start = Clock::now();
  action();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The minimum over `times` calls; when times is zero or negative the starting 1e300 is returned
// unchanged.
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
  // Ends after 20 passes in a row with nothing pending, each followed by a 2 ms sleep (so roughly
  // 40 ms of quiet), or after 30 seconds; any pending event resets the count to zero.
  while (quiet < 20 && Clock::now() < deadline) {
    wxYield();
    quiet = wxTheApp->Pending() ? 0 : quiet + 1;
    wxMilliSleep(2);
  }
}

// Drives the default GLib main context directly without blocking. An empty check is confirmed
// after a 20 ms pause, so work queued just after an iteration is not missed; the seconds returned
// include that last pause.
double RunUntilIdle(int limit) {
  const auto start = Clock::now();
  while (Clock::now() - start < std::chrono::seconds(limit)) {
    if (!g_main_context_pending(nullptr)) {
      wxMilliSleep(20);
      if (!g_main_context_pending(nullptr)) {
        break;
      }
    }
    // false makes the iteration non-blocking, so the time limit is checked after each one.
    g_main_context_iteration(nullptr, false);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int RunWithToolkit(int argc, char** argv, const std::function<void()>& measure) {
  // A plain wxApp is enough here: the measurement runs from this function, not from an OnInit, and
  // no main loop is entered.
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "The toolkit did not start: run under xvfb-run -a.\n");
    return 1;
  }
  // SetActiveTarget returns the previous log target, which is deleted here.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(PrintOnAssert);
  measure();
  rusage usage{};
  // On Linux ru_maxrss is in kilobytes, hence the division by 1e3 to get megabytes.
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
  // Returning an id other than wxID_NONE makes ShowModal return it without showing the dialog.
  int Enter(wxDialog*) override { return wxID_OK; }
  void Exit(wxDialog*) override {}
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A text put in place of a whole processed text, as a writer pastes a few lines of their own.
constexpr char kShortText[] = "A few lines of my own.\nThe second line.\n";

// The handler's seconds, and the seconds until the toolkit is idle again.
struct Timed {
  double handler = 0;
  double untilIdle = 0;
};

// untilIdle counts from the start of the action: the handler's seconds plus the wait in
// RunUntilIdle, which is capped at 600 s.
Timed TimeUntilIdle(const std::function<void()>& action) {
  const double handler = SecondsOf(action);
  return {handler, handler + RunUntilIdle(600)};
}

// The keys' actions are the signals that GTK's key bindings emit on the text view (CTRL+A,
// Delete, CTRL+V), so they run as a writer's keys run them.
void SelectAll(wxTextCtrl& editor) {
  // The signal goes straight to the GTK text view behind the control; TRUE is its "select"
  // argument.
  g_signal_emit_by_name(editor.GetConnectWidget(), "select-all", TRUE);
}

// Prints "handler until-idle" for each action of the step, then whether it did what it should.
void MeasureReplaceStep(const std::string& step, wxTextCtrl& editor) {
  // The length before the step, so the undo can be checked against it.
  const long length = editor.GetLastPosition();
  if (step == "delete") {
    SelectAll(editor);
    const Timed deletion = TimeUntilIdle([&] {
      // GTK_DELETE_CHARS with a count of 1 is what the Delete key emits; with everything selected,
      // it removes the selection.
      g_signal_emit_by_name(editor.GetConnectWidget(), "delete-from-cursor", GTK_DELETE_CHARS, 1);
    });
    const bool emptied = editor.GetLastPosition() == 0;
    const Timed undo = TimeUntilIdle([&] { editor.Undo(); });
    const bool back = editor.GetLastPosition() == length;
    // Five numbers on one line, the last being 1 only if the delete emptied the editor and the
    // undo restored its length; MeasureReplace reads them back with the same format.
    std::printf("%.3f %.3f %.3f %.3f %d", deletion.handler, deletion.untilIdle, undo.handler,
                undo.untilIdle, emptied && back);
  } else if (step == "paste") {
    // The clipboard is filled first, so the paste replaces the selection with kShortText; -1 means
    // the text is NUL-terminated.
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), kShortText, -1);
    SelectAll(editor);
    const Timed paste =
        TimeUntilIdle([&] { g_signal_emit_by_name(editor.GetConnectWidget(), "paste-clipboard"); });
    // Success means the editor holds exactly kShortText, so the selection was replaced, not added
    // to.
    std::printf("%.3f %.3f %d", paste.handler, paste.untilIdle,
                editor.GetValue() == wxString::FromUTF8(kShortText));
  } else if (step == "empty") {
    // Times the close's own emptying routine on the same processed editor.
    const Timed emptying = TimeUntilIdle([&] { EmptyEditorBeforeClosing(editor); });
    std::printf("%.3f %.3f %d", emptying.handler, emptying.untilIdle,
                editor.GetLastPosition() == 0);
  }
}

class CloseStepApp : public wxApp {
 public:
  CloseStepApp(std::string step, std::string text, std::string options,
               const OpenAndProcess& openAndProcess)
      : m_step(std::move(step)),
        m_text(std::move(text)),
        m_options(std::move(options)),
        m_openAndProcess(openAndProcess) {}

  // The whole step runs inside OnInit. Returning false ends wxEntry without a main loop. Returning
  // true after the close request lets the main loop run, so the close can end the program.
  bool OnInit() override {
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(PrintOnAssert);
    // Registered before the Process, so its statistics dialog is answered with OK.
    m_hook.Register();
    const ProcessedWindow window = m_openAndProcess(m_text, m_options);
    if (m_step == "close") {
      // Two clocks: the steady one times the exit, the wall one is compared with the file's
      // modification time.
      closeRequested = Clock::now();
      closeRequestedWall = std::chrono::system_clock::now();
      window.frame->Close();
      return true;
    }
    if (m_step == "busy") {
      // The busy step prints only how long the toolkit took to become idle after the Process,
      // capped at 300 s.
      std::printf("%.2f", RunUntilIdle(300));
    } else {
      // Waits for the toolkit to go idle first, so the measured step leaves out the Process's
      // remaining work.
      RunUntilIdle(600);
      MeasureReplaceStep(m_step, *window.editor);
    }
    window.frame->Destroy();
    return false;
  }

  // Static so that RunCloseStep can read them after wxEntry has returned.
  static inline Clock::time_point closeRequested;
  static inline std::chrono::system_clock::time_point closeRequestedWall;

 private:
  std::string m_step;
  std::string m_text;
  std::string m_options;
  // Held by reference, so the caller's OpenAndProcess must live as long as the app; RunCloseStep
  // keeps it alive for the whole of wxEntry.
  const OpenAndProcess& m_openAndProcess;
  AnswerEveryDialog m_hook;
};

// Wall-clock seconds from the close request to the file's last modification; -1 when stat fails,
// for instance when the file was never written.
double SecondsSinceCloseUntilWritten(const char* file) {
  struct stat status {};
  if (stat(file, &status) != 0) {
    return -1;
  }
  // st_mtim is split into seconds and nanoseconds; the sum is converted to the system clock's
  // duration so it can be subtracted from a system_clock time point.
  const auto written = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(status.st_mtim.tv_sec) +
          std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
  return std::chrono::duration<double>(written - CloseStepApp::closeRequestedWall).count();
}

}  // namespace

int RunCloseStep(int argc, char** argv, const std::string& step, const std::string& textFile,
                 const std::string& options, const char* optionFile,
                 const OpenAndProcess& openAndProcess) {
  // The whole file as raw bytes; a file that cannot be opened gives an empty text.
  std::ifstream file(textFile, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  wxApp::SetInstance(new CloseStepApp(step, bytes.str(), options, openAndProcess));
  const int result = wxEntry(argc, argv);
  // Printed after wxEntry returns, so the time to exit includes the toolkit's shutdown.
  if (step == "close") {
    std::printf("%.3f %.3f", SecondsSince(CloseStepApp::closeRequested),
                SecondsSinceCloseUntilWritten(optionFile));
  }
  return result;
}

namespace {

// A folder of its own with the text in a file, for steps each run by a fresh process of this
// program; it goes with the object.
class FreshProcesses {
 public:
  // mkdtemp fills in the XXXXXX of m_folder in place. On failure m_textFile stays empty, which
  // makes Run return nothing and the destructor leave the folder alone.
  explicit FreshProcesses(const std::string& text) {
    if (mkdtemp(m_folder.data())) {
      m_textFile = m_folder + "/text";
      std::ofstream(m_textFile, std::ios::binary) << text;
    }
  }
  ~FreshProcesses() {
    if (!m_textFile.empty()) {
      std::filesystem::remove_all(m_folder);
    }
  }
  FreshProcesses(const FreshProcesses&) = delete;
  FreshProcesses& operator=(const FreshProcesses&) = delete;

  // What the step printed.
  std::string Run(const char* step, const std::string& options = "") const {
    if (m_textFile.empty()) {
      return {};
    }
    // The child runs inside the folder, so an option file it writes under a relative name lands
    // there and is removed with the folder. stderr is discarded, leaving only the step's numbers
    // on the pipe.
    const std::string command = "cd " + m_folder + " && '" + m_self + "' --close " + step + " " +
                                m_textFile + " " + options + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
      }
      pclose(pipe);
    }
    return output;
  }

 private:
  // The path of the running executable, so each step reruns this same program.
  const std::string m_self = std::filesystem::read_symlink("/proc/self/exe");
  std::string m_folder = "/tmp/qm_close_bench_XXXXXX";
  std::string m_textFile;
};

void MeasureClose(const std::string& textName, const std::string& text) {
  const FreshProcesses processes(text);
  const std::string busy = processes.Run("busy");
  // Each Run is a separate new process, so the close is measured on a new toolkit, not on the one
  // the busy step used.
  const std::string close = processes.Run("close");
  double closeSeconds = -1, writtenSeconds = -1;
  // A field that cannot be parsed keeps its -1.
  std::sscanf(close.c_str(), "%lf %lf", &closeSeconds, &writtenSeconds);
  std::printf(
      "  %s: busy after Process %s s; close request to exit %.2f s, option file written after %.2f s\n",
      textName.c_str(), busy.c_str(), closeSeconds,
      // The file's time is kept to a few milliseconds: a file written at once can seem early.
      std::max(0.0, writtenSeconds));
}

void PrintTimed(const char* what, const Timed& timed) {
  std::printf("    %-36s %7.3f s   until idle %7.3f s\n", what, timed.handler, timed.untilIdle);
}

void MeasureReplace(const ReplaceCase& replaceCase) {
  const FreshProcesses processes(replaceCase.text);
  Timed deletion, undo, paste, emptying;
  int deleted = 0, pasted = 0, emptied = 0;
  // A step whose output cannot be parsed leaves its times at zero and its flag at 0, so it is
  // reported as FAILED.
  std::sscanf(processes.Run("delete", replaceCase.options).c_str(), "%lf %lf %lf %lf %d",
              &deletion.handler, &deletion.untilIdle, &undo.handler, &undo.untilIdle, &deleted);
  std::sscanf(processes.Run("paste", replaceCase.options).c_str(), "%lf %lf %d", &paste.handler,
              &paste.untilIdle, &pasted);
  std::sscanf(processes.Run("empty", replaceCase.options).c_str(), "%lf %lf %d", &emptying.handler,
              &emptying.untilIdle, &emptied);
  std::printf("  %s:\n", replaceCase.name.c_str());
  PrintTimed(deleted ? "select all and delete" : "select all and delete (FAILED)", deletion);
  PrintTimed("undo of that delete", undo);
  PrintTimed(
      pasted ? "select all and paste a short text" : "select all and paste a short text (FAILED)",
      paste);
  PrintTimed(emptied ? "the close's emptying of the editor" : "the close's emptying (FAILED)",
             emptying);
  std::fflush(stdout);
}

}  // namespace

double SecondsToStart(const std::function<void()>& writeOptions,
                      const std::function<wxFrame*()>& openWindow) {
  // The working directory moves to a new empty folder, so the option file written there is the one
  // the window starts with; it is restored afterwards.
  const std::filesystem::path before = std::filesystem::current_path();
  char folder[] = "/tmp/qm_start_bench_XXXXXX";
  if (!mkdtemp(folder)) {
    // Returns 0 seconds when the folder cannot be made; nothing has been changed yet.
    return 0;
  }
  std::filesystem::current_path(folder);
  writeOptions();
  wxFrame* frame = nullptr;
  // The timing covers construction, showing and the wait until idle, not the destruction that
  // follows.
  const double seconds = SecondsOf([&] {
    frame = openWindow();
    frame->Show(true);
    RunUntilIdle(300);
  });
  frame->Destroy();
  // Lets the destruction finish before the working directory and folder are cleaned up.
  RunUntilIdle(300);
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
  return seconds;
}

void MeasureCloses() {
  std::printf("\nclose after Process, each in a fresh process:\n");
  // 20000000 is the size in bytes of the generated text.
  for (const BenchText& text : LoadBenchTexts(20000000)) {
    MeasureClose(text.name, text.bytes);
  }
  MeasureClose("novels repeated to 20 MB", RepeatedNovels(20000000));
}

void MeasureReplaces(const std::vector<ReplaceCase>& cases) {
  std::printf(
      "\nreplace the text after Process, once the toolkit is idle, each in a fresh process:\n");
  for (const ReplaceCase& replaceCase : cases) {
    MeasureReplace(replaceCase);
  }
}
