#pragma once

#include <chrono>
#include <functional>

// Helpers for tests that drive real windows under the test main of this folder.

// Lets the event loop run until `condition` holds or `timeout` has passed; returns whether
// the condition holds. Windows lay out, paint and take input only while the loop runs.
bool YieldUntil(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Lets the event loop run for a while, for what has no condition to wait for (a first layout).
void YieldFor(std::chrono::milliseconds duration);
