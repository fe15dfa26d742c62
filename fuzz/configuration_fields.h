#pragma once

#include <array>

#include "configuration.h"

// The fifteen numbers of the second edition's record, in the order of "config.txt".
inline std::array<int*, 15> NumberFields(Configuration& c) {
  return {&c.m_skipActive,     &c.m_skipNbLettersMin, &c.m_skipNbLettersMax, &c.m_sameActive,
          &c.m_sameNbLetters,  &c.m_samePercent,      &c.m_closeActive,      &c.m_closeDistance,
          &c.m_distantActive,  &c.m_distantNb,        &c.m_distantDistance,  &c.m_wordsActive,
          &c.m_wordsLetterMin, &c.m_wordsLetterMax,   &c.m_phrasesActive};
}
