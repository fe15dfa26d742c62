/*
 * Byte-level helpers for words in Windows-1252 text: case folding, trimming, splitting and joining
 * typed lists, and counting words. They also find a word or a part of one in a list, bound the
 * word around a position, and provide the similarity test used by the list search and the marking.
 * IsSimilarWord reads m_sameActive, m_sameNbLetters and m_samePercent from the configuration.
 */
#include "words.h"

#include <algorithm>
#include <cstdint>

#include "configuration.h"

void ToLowerInPlace(std::string& text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      // In ASCII each capital lies 32 below its small letter.
      c = static_cast<char>(c + 32);
    }
  }
}

void TrimToWord(std::string& text) {
  const auto first = std::find_if(text.begin(), text.end(), [](char c) { return IsWordChar(c); });
  text.erase(text.begin(), first);
  while (!text.empty() && !IsWordChar(text.back())) {
    text.pop_back();
  }
}

void SplitByChar(const std::string& text, char delimiter, WordList& out) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find(delimiter, begin);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string piece = text.substr(begin, end - begin);
    if (!piece.empty() && piece != " ") {
      out.push_back(std::move(piece));
    }
    begin = end + 1;
  }
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) {
    return;
  }
  std::size_t at = text.find(what);
  while (at != std::string::npos) {
    text.replace(at, what.size(), with);
    // The search resumes past the inserted text, so a replacement that contains `what` cannot loop
    // forever.
    at = text.find(what, at + with.size());
  }
}

void SplitWordList(const std::string& text, const std::string& separator, WordList& out) {
  out.clear();
  std::string copy = text;
  ToLowerInPlace(copy);
  // For "Chat; Chien;" with separator ";", the pieces are "chat" and " chien", and the second is
  // trimmed to "chien". An item made only of non-word bytes ends up empty and stays in the list.
  ReplaceAll(copy, separator, "\n");
  SplitByChar(copy, '\n', out);
  for (std::string& item : out) {
    TrimToWord(item);
  }
}

std::string JoinList(const WordList& list, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) {
      joined += separator;
    }
    joined += list[i];
  }
  return joined;
}

int CountWords(const std::string& text) {
  auto isSeparator = [](char c) { return c == ' ' || c == '\n' || c == '\x96'; };
  // Counting starts at 1, so an empty text gives 1. "a  b\nc" gives 3, since only a separator
  // followed by a non-separator adds one.
  int count = 1;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (isSeparator(text[i]) && !isSeparator(text[i + 1])) {
      ++count;
    }
  }
  return count;
}

int FindPartInWord(std::string_view word, const WordList& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (word.find(list[i]) != std::string::npos) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindWordInList(std::string_view word, const WordList& list, const Configuration& config,
                   bool exact) {
  // An item similar to the word begins with the word's first byte when the common beginning
  // must exceed a share of 0 % or more; that byte is cheaper to look at than the similarity.
  const bool firstByteDecides = !exact && config.m_samePercent >= 0 && !word.empty();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (firstByteDecides && (list[i].empty() || list[i][0] != word[0])) {
      continue;
    }
    if (exact ? list[i] == word : IsSimilarWord(word, list[i], config)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindWordStart(const std::string& text, int position) {
  int k = 0;
  // Example: with word bytes from 0 to 69, position 60 gives 11, not 0.
  while (k < 49 && position - 1 - k >= 0 && IsWordChar(text[position - 1 - k])) {
    ++k;
  }
  return position - k;
}

int FindWordEnd(const std::string& text, int position) {
  const int length = static_cast<int>(text.size());
  // The byte at `position` is kept whether or not it is a word byte.
  int end = position + 1;
  while (end < length && IsWordChar(text[end])) {
    ++end;
  }
  return end;
}

bool IsSimilarWord(std::string_view a, std::string_view b, const Configuration& config) {
  if (config.m_sameActive == 0) {
    return a == b;
  }
  const auto mismatch =
      std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin());
  const int prefix = static_cast<int>(mismatch.first - a.begin());
  const int longer = static_cast<int>(std::max(a.size(), b.size()));
  // 64-bit product: the percentage is clamped to 0..100 but a record can come unclamped.
  const std::int64_t threshold = static_cast<std::int64_t>(longer) * config.m_samePercent / 100;
  // With m_sameNbLetters 4 and m_samePercent 70, "maison" and "maisons" share 6 bytes against a
  // threshold of 7 * 70 / 100 = 4, so they are similar. "mai" and "maison" share 3 bytes, which is
  // fewer than 4 and not the whole longer word, so they are not.
  return (prefix >= longer || prefix >= config.m_sameNbLetters) && prefix > threshold;
}
