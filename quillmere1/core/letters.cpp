/*
 * Classifies bytes as word letters through a 256-entry table built at compile time, and finds
 * where a run of letters begins and ends; the run scans treat any index outside the text as a
 * non-letter, so they stop at either edge.
 */
#include "letters.h"

#include <array>

namespace {

constexpr std::array<bool, 256> MakeLetterTable() {
  std::array<bool, 256> table{};
  for (int c = 'a'; c <= 'z'; ++c) {
    table[c] = true;
  }
  for (int c = 'A'; c <= 'Z'; ++c) {
    table[c] = true;
  }
  for (unsigned char c : AccentedLetters) {
    table[c] = true;
  }
  return table;
}

constexpr std::array<bool, 256> kLetterTable = MakeLetterTable();

bool IsLetterAt(std::string_view text, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < text.size() && IsLetter(text[index]);
}

}  // namespace

// The cast turns bytes above 0x7F, negative in a signed char, into indexes 128 to 255 of the
// table.
bool IsLetter(char byte) { return kLetterTable[static_cast<unsigned char>(byte)]; }

std::string LowerCaseAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    c = LowerCaseAscii(c);
  }
  return lower;
}

// In "ab cd" from position 5, the scan steps over 'd' and 'c', stops at the space and returns 3.
int FindLetterRunStart(std::string_view text, int position) {
  while (IsLetterAt(text, position - 1)) {
    --position;
  }
  return position;
}

// In "ab cd" from position 2, the scan starts at 3, steps over 'c' and 'd' and returns 5.
int FindLetterRunEnd(std::string_view text, int position) {
  ++position;
  while (IsLetterAt(text, position)) {
    ++position;
  }
  return position;
}
