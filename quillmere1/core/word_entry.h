#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What one run knows of a distinct lower-cased word.
struct WordEntry {
  int m_firstStart = 0;
  int m_wordLength = 0;
  // Its own occurrences and those of the words with the same beginning: the listed count.
  int m_occurrenceCount = 0;
  // Ring of the starts of the last credited occurrences, m_intermediateNumber slots; a slot
  // not filled yet is -1. It grows as it fills, so a huge number costs nothing until used.
  std::vector<int> m_recentStarts;
  int m_colourKey = 0;
  // Credits whose starts the intermediate marks hold already: those of the ring when it
  // last closed.
  std::int64_t m_intermediateMarked = 0;

  // Words that agree on their first four bytes share the key, and so their colour.
  void ComputeColourKey(std::string_view lowerCasedWord);
};
