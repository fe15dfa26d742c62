#pragma once

#include <functional>
#include <string>
#include <vector>

// Timing and the toolkit's start, shared by the benchmark programs.

double SecondsOf(const std::function<void()>& action);
double FastestOf(int times, const std::function<void()>& action);
inline double Ms(double seconds) { return seconds * 1000.0; }

// Lets the toolkit finish laying out and drawing: it returns once the event loop has been
// idle for a while (about 40 ms), so a time that includes it includes that wait.
void Settle();
// Lets the toolkit run until it has nothing left to do (its own idle work included), for at
// most `limit` seconds; returns the seconds that took.
double RunUntilIdle(int limit);

// Starts the toolkit with its asserts and log going to stderr, runs `measure`, prints the
// peak resident size of the process and ends the toolkit. The result is main's.
int RunWithToolkit(int argc, char** argv, const std::function<void()>& measure);

class wxFrame;
class wxTextCtrl;

// The start of the program's window with an option file written by `writeOptions` into an
// empty folder, the working directory meanwhile: the seconds from the window's construction
// by `openWindow` until it is shown and the toolkit is idle.
double SecondsToStart(const std::function<void()>& writeOptions,
                      const std::function<wxFrame*()>& openWindow);

// The program's window after a Process, and its editor.
struct ProcessedWindow {
  wxFrame* frame = nullptr;
  wxTextCtrl* editor = nullptr;
};

// What a writer does before closing: opens the program's window, puts `text` into its
// editor and runs Process on it with the options that `options` names ("" for those of a
// fresh option file). Returns the window, shown.
using OpenAndProcess =
    std::function<ProcessedWindow(const std::string& text, const std::string& options)>;

// Times the end of the program after a Process on each novel of the corpus, on a generated
// text of 20 MB and on the novels repeated to 20 MB, each in a fresh process of this program
// (started with "--close STEP TEXT_FILE") in a folder of its own: how long the toolkit stays
// busy after the Process (until its loop is idle), and the time from a close request, made as
// the close box makes it right after the Process, to the end of the toolkit and to the
// writing of the option file.
void MeasureCloses();

// A text to process with the options that an OpenAndProcess takes.
struct ReplaceCase {
  std::string name;
  std::string text;
  std::string options;
};
// Times what a writer does to put a text of their own in place of a processed one, once the
// toolkit is idle after the Process, each in a fresh process: select all and delete (the
// handler, then until the toolkit is idle), the undo of that delete, select all and paste a
// short text; and beside them the emptying of the same editor at close.
void MeasureReplaces(const std::vector<ReplaceCase>& cases);

// The part of MeasureCloses and MeasureReplaces that runs in the fresh process: `step` is
// "busy", "close", "delete", "paste" or "empty".
int RunCloseStep(int argc, char** argv, const std::string& step, const std::string& textFile,
                 const std::string& options, const char* optionFile,
                 const OpenAndProcess& openAndProcess);
