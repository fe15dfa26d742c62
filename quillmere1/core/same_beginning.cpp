/*
 * Compares two words byte by byte with A-Z folded, then judges their common beginning as full
 * equality or against the letter and percentage thresholds.
 */
#include "same_beginning.h"

#include <algorithm>
#include <cstdint>

#include "letters.h"
#include "parameters.h"

bool HaveSameBeginning(std::string_view a, std::string_view b, const Parameters& parameters) {
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t common = 0;
  while (common < shorter && LowerCaseAscii(a[common]) == LowerCaseAscii(b[common])) {
    ++common;
  }
  if (parameters.m_sameBeginningActive == 0) {
    return common == a.size() && common == b.size();
  }
  const std::int64_t longer = static_cast<std::int64_t>(std::max(a.size(), b.size()));
  // 64 bits: the percentage comes unclamped from the option field.
  const std::int64_t share = parameters.m_sameBeginningPercent * longer / 100;
  const std::int64_t length = static_cast<std::int64_t>(common);
  // For example, "letters" and "lettering" share 6 bytes; with 4 letters and 50 percent, the share
  // is 50 * 9 / 100 = 4, and 6 > 4, so they count as one word.
  return length >= parameters.m_sameBeginningLetters && length > share;
}
