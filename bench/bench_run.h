#pragma once

#include <functional>
#include <string>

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

// The start of the program's window with an option file written by `writeOptions` into an
// empty folder, the working directory meanwhile: the seconds from the window's construction
// by `openWindow` until it is shown and the toolkit is idle.
double SecondsToStart(const std::function<void()>& writeOptions,
                      const std::function<wxFrame*()>& openWindow);

// What a writer does before closing: opens the program's window, puts `text` into its
// editor and runs Process on it. Returns the window, shown.
using OpenAndProcess = std::function<wxFrame*(const std::string& text)>;

// Times the end of the program after a Process on each novel of the corpus and on a
// generated text of 20 MB, each in a fresh process of this program (started with
// "--close STEP TEXT_FILE") in a folder of its own: how long the toolkit stays
// busy after the Process (until its loop is idle), and the time from a close request, made as
// the close box makes it right after the Process, to the end of the toolkit and to the
// writing of the option file.
void MeasureCloses();
// The part of MeasureCloses that runs in the fresh process: `step` is "busy" or "close".
int RunCloseStep(int argc, char** argv, const std::string& step, const std::string& textFile,
                 const char* optionFile, const OpenAndProcess& openAndProcess);
