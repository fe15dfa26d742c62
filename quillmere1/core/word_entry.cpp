#include "word_entry.h"

void WordEntry::ComputeColourKey(std::string_view lowerCasedWord) {
  // The first four bytes right-aligned in four places, blanks in front, read as signed.
  signed char bytes[4] = {' ', ' ', ' ', ' '};
  const std::size_t used = lowerCasedWord.size() < 4 ? lowerCasedWord.size() : 4;
  for (std::size_t i = 0; i < used; ++i) {
    bytes[4 - used + i] = static_cast<signed char>(lowerCasedWord[i]);
  }
  m_colourKey =
      (((bytes[3] - 97) * 64 + (bytes[2] - 97)) * 64 + (bytes[1] - 97)) * 64 + (bytes[0] - 97);
}
