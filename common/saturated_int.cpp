/*
 * Parses an int the atoi way, clamping to the int range instead of overflowing.
 */
#include "saturated_int.h"

#include <algorithm>
#include <climits>
#include <cstdint>

int ParseSaturatedInt(std::string_view text) {
  std::size_t at = 0;
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (at < text.size() && isSpace(text[at])) {
    ++at;
  }
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at++] == '-';
  }
  // The magnitude of INT_MIN is one more than INT_MAX, so it is negated in 64 bits.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  std::int64_t magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Clamping at each digit keeps the value within 64 bits: "-99999999999" stops at 2147483648
    // and returns INT_MIN.
    magnitude = std::min<std::int64_t>(magnitude * 10 + (text[at] - '0'), limit);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}
