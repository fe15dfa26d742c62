#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Configuration;

// An ordered sequence of byte strings; duplicates and empty items are allowed.
using WordList = std::vector<std::string>;

// Word bytes: digits, ASCII letters, 0xC0-0xFF and the Windows-1252 letters
// 0x8A 0x8C 0x8E 0x9A 0x9C 0x9E 0x9F 0xB5.
inline bool IsWordChar(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 ||
         c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F ||
         c == 0xB5;
}
inline bool IsWordChar(char c) { return IsWordChar(static_cast<unsigned char>(c)); }

// Only A-Z are folded; accented capitals keep their case.
void ToLowerInPlace(std::string& text);
// Removes the non-word bytes at both ends.
void TrimToWord(std::string& text);
// Appends the pieces between delimiters, dropping empty pieces and single blanks.
void SplitByChar(const std::string& text, char delimiter, WordList& out);
// Replaces every occurrence of `what`; replaced text is never searched again.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with);
// Replaces `out` by the lower-cased, trimmed items of a typed list.
void SplitWordList(const std::string& text, const std::string& separator, WordList& out);
std::string JoinList(const WordList& list, const std::string& separator);
// Word count of the statistics: separators are blank, line feed and 0x96.
int CountWords(const std::string& text);
// Index of the first item that stands inside `word`, or -1.
int FindPartInWord(std::string_view word, const WordList& list);
// Index of the first item similar to `word` (equal when `exact`), or -1.
int FindWordInList(std::string_view word, const WordList& list, const Configuration& config,
                   bool exact);
// Start of the word bytes just before `position`, stepping back at most 49 bytes.
int FindWordStart(const std::string& text, int position);
// Index just past the word bytes that follow `position`.
int FindWordEnd(const std::string& text, int position);
// True when a and b count as one word under the similar-words options.
bool IsSimilarWord(std::string_view a, std::string_view b, const Configuration& config);
