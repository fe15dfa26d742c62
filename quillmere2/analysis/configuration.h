#pragma once

#include <array>

#include "words.h"

// The options of the second edition, as one plain value. The field names are the keys of
// "config.txt"; defaults and ranges are in the table below. A record lives for one action;
// every creator fills it whole.
struct Configuration {
  int m_skipActive = 0;        // 1: skip words by length and by list
  int m_skipNbLettersMin = 0;  // words with fewer letters are skipped
  int m_skipNbLettersMax = 0;  // words with more letters are skipped
  WordList m_skipWords;        // words to skip

  int m_sameActive = 0;     // 1: words with a long common beginning count as one
  int m_sameNbLetters = 0;  // minimum common beginning
  int m_samePercent = 0;    // share of the longer word the beginning must exceed

  int m_closeActive = 0;    // close repetitions on
  int m_closeDistance = 0;  // byte distance of a close repetition

  int m_distantActive = 0;    // distant repetitions on
  int m_distantNb = 0;        // occurrences of a distant repetition
  int m_distantDistance = 0;  // span of those occurrences in bytes

  int m_wordsActive = 0;      // search for words on
  int m_wordsLetterMin = 0;   // search by length, lower letter count
  int m_wordsLetterMax = 0;   // search by length, upper letter count
  WordList m_wordsList;       // words to search for
  WordList m_wordsPartsList;  // parts of words to search for

  int m_phrasesActive = 0;  // search for phrases on
  WordList m_phrasesList;   // phrases to search for, one per item

  WordList m_hiddenWords;  // words shown greyed; never stored in the file, empty by default
};

// A stored option. A switch (0 or 1) opens a section of the settings panel and of the file.
// A list's default is the items of an interface text; a list has no range.
enum class OptionKind { kSwitch, kNumber, kWords, kPhrases };

struct ConfigurationOption {
  const char* key;  // the field's name, its key in "config.txt"
  OptionKind kind;
  int Configuration::*number;     // a switch or a number
  WordList Configuration::*list;  // a word or phrase list
  int defaultValue;               // for a list: the number of the interface text
  int low;
  int high;
};

constexpr ConfigurationOption SwitchOption(const char* key, int Configuration::*member,
                                           int defaultValue) {
  return {key, OptionKind::kSwitch, member, nullptr, defaultValue, 0, 1};
}
constexpr ConfigurationOption NumberOption(const char* key, int Configuration::*member,
                                           int defaultValue, int low, int high) {
  return {key, OptionKind::kNumber, member, nullptr, defaultValue, low, high};
}
constexpr ConfigurationOption WordsOption(const char* key, WordList Configuration::*member,
                                          int text) {
  return {key, OptionKind::kWords, nullptr, member, text, 0, 0};
}
constexpr ConfigurationOption PhrasesOption(const char* key, WordList Configuration::*member,
                                            int text) {
  return {key, OptionKind::kPhrases, nullptr, member, text, 0, 0};
}

constexpr int kMaxCount = 999999;

// Every stored option, in the order of "config.txt".
inline constexpr std::array kConfigurationOptions = {
    SwitchOption("m_skipActive", &Configuration::m_skipActive, 1),
    NumberOption("m_skipNbLettersMin", &Configuration::m_skipNbLettersMin, 4, 1, kMaxCount),
    NumberOption("m_skipNbLettersMax", &Configuration::m_skipNbLettersMax, 99, 1, kMaxCount),
    WordsOption("m_skipWords", &Configuration::m_skipWords, 20),
    SwitchOption("m_sameActive", &Configuration::m_sameActive, 1),
    NumberOption("m_sameNbLetters", &Configuration::m_sameNbLetters, 4, 0, kMaxCount),
    NumberOption("m_samePercent", &Configuration::m_samePercent, 50, 0, 100),
    SwitchOption("m_closeActive", &Configuration::m_closeActive, 1),
    NumberOption("m_closeDistance", &Configuration::m_closeDistance, 100, 1, kMaxCount),
    SwitchOption("m_distantActive", &Configuration::m_distantActive, 1),
    NumberOption("m_distantNb", &Configuration::m_distantNb, 6, 2, 99),
    NumberOption("m_distantDistance", &Configuration::m_distantDistance, 1500, 1, kMaxCount),
    SwitchOption("m_wordsActive", &Configuration::m_wordsActive, 0),
    NumberOption("m_wordsLetterMin", &Configuration::m_wordsLetterMin, 99, 1, kMaxCount),
    NumberOption("m_wordsLetterMax", &Configuration::m_wordsLetterMax, 99, 1, kMaxCount),
    WordsOption("m_wordsList", &Configuration::m_wordsList, 46),
    WordsOption("m_wordsPartsList", &Configuration::m_wordsPartsList, 48),
    SwitchOption("m_phrasesActive", &Configuration::m_phrasesActive, 0),
    PhrasesOption("m_phrasesList", &Configuration::m_phrasesList, 54),
};

// Brings every number into its range, each field alone; the lists are untouched.
void ClampConfiguration(Configuration& config);
