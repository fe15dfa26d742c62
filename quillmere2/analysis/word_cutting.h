#pragma once

#include <string_view>

#include "words.h"

// Walks the text once: onPosition(p) runs at every position before its byte is looked at, and
// onWord(word, start, end) as soon as a run of word bytes ends, at its first non-word byte or
// at the end of the text. The word is a view into the text.
template <typename OnPosition, typename OnWord>
void CutIntoWords(std::string_view text, OnPosition&& onPosition, OnWord&& onWord) {
  const int length = static_cast<int>(text.size());
  int start = -1;  // of the word being read, -1 between words
  for (int p = 0; p < length; ++p) {
    onPosition(p);
    const bool insideWord = IsWordChar(text[p]);
    if (insideWord) {
      if (start < 0) {
        start = p;
      }
      if (p != length - 1) {
        continue;
      }
    }
    if (start < 0) {
      continue;
    }
    const int end = insideWord ? length : p;
    onWord(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
           start, end);
    start = -1;
  }
}
