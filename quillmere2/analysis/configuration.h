#pragma once

#include "words.h"

// The options of the second edition, as one plain value. The field names are the keys of
// "config.txt". A record lives for one action; every creator fills it whole.
struct Configuration {
  int m_skipActive = 0;        // 1: skip words by length and by list (default 1)
  int m_skipNbLettersMin = 0;  // words with fewer letters are skipped (4; 1..999999)
  int m_skipNbLettersMax = 0;  // words with more letters are skipped (99; 1..999999)
  WordList m_skipWords;        // words to skip (text 20)

  int m_sameActive = 0;     // 1: words with a long common beginning count as one (1)
  int m_sameNbLetters = 0;  // minimum common beginning (4; 0..999999)
  int m_samePercent = 0;    // share of the longer word the beginning must exceed (50; 0..100)

  int m_closeActive = 0;    // close repetitions on (1)
  int m_closeDistance = 0;  // byte distance of a close repetition (100; 1..999999)

  int m_distantActive = 0;    // distant repetitions on (1)
  int m_distantNb = 0;        // occurrences of a distant repetition (6; 2..99)
  int m_distantDistance = 0;  // span of those occurrences in bytes (1500; 1..999999)

  int m_wordsActive = 0;      // search for words on (0)
  int m_wordsLetterMin = 0;   // search by length, lower letter count (99; 1..999999)
  int m_wordsLetterMax = 0;   // search by length, upper letter count (99; 1..999999)
  WordList m_wordsList;       // words to search for (text 46)
  WordList m_wordsPartsList;  // parts of words to search for (text 48)

  int m_phrasesActive = 0;  // search for phrases on (0)
  WordList m_phrasesList;   // phrases to search for, one per item (text 54)

  WordList m_hiddenWords;  // words shown greyed; never stored in the file
};

// Brings every number into its range, each field alone; the lists are untouched.
void ClampConfiguration(Configuration& config);
