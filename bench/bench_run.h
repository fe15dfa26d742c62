#pragma once

#include <functional>

// Timing and the toolkit's start, shared by the benchmark programs.

double SecondsOf(const std::function<void()>& action);
double FastestOf(int times, const std::function<void()>& action);
inline double Ms(double seconds) { return seconds * 1000.0; }

// Lets the toolkit finish laying out and drawing: it returns once the event loop has been
// idle for a while (about 40 ms), so a time that includes it includes that wait.
void Settle();

// Starts the toolkit with its asserts and log going to stderr, runs `measure`, prints the
// peak resident size of the process and ends the toolkit. The result is main's.
int RunWithToolkit(int argc, char** argv, const std::function<void()>& measure);
