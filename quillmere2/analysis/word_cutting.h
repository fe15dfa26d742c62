#pragma once

#include <string>
#include <utility>

#include "words.h"

// Walks the text once: onPosition(p) runs at every position before its byte is looked at, and
// onWord(word, start, end) as soon as a run of word bytes ends, at its first non-word byte or
// at the end of the text. The word's buffer is reused from one word to the next.
template <typename OnPosition, typename OnWord>
void CutIntoWords(const std::string& text, OnPosition&& onPosition, OnWord&& onWord) {
  const int length = static_cast<int>(text.size());
  std::string word;
  for (int p = 0; p < length; ++p) {
    onPosition(p);
    const bool insideWord = IsWordChar(text[p]);
    if (insideWord) {
      word += text[p];
      if (p != length - 1) continue;
    }
    if (word.empty()) continue;
    const int end = insideWord ? length : p;
    onWord(std::as_const(word), end - static_cast<int>(word.size()), end);
    word.clear();
  }
}
