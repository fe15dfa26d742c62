#pragma once

#include <cstddef>

// Counts the bytes that the program holds on the C++ heap (every operator new of the
// process), so that the peak of one action can be told apart from what was there before.
namespace heap_meter {

std::size_t LiveBytes();
std::size_t PeakBytes();
// Starts a new peak from what is held now.
void ResetPeak();

}  // namespace heap_meter
