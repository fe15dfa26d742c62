#include "configuration.h"

#include <algorithm>

void ClampConfiguration(Configuration& config) {
  auto clamp = [](int& value, int low, int high) { value = std::clamp(value, low, high); };
  constexpr int kMax = 999999;
  clamp(config.m_skipActive, 0, 1);
  clamp(config.m_skipNbLettersMin, 1, kMax);
  clamp(config.m_skipNbLettersMax, 1, kMax);
  clamp(config.m_sameActive, 0, 1);
  clamp(config.m_sameNbLetters, 0, kMax);
  clamp(config.m_samePercent, 0, 100);
  clamp(config.m_closeActive, 0, 1);
  clamp(config.m_closeDistance, 1, kMax);
  clamp(config.m_distantActive, 0, 1);
  clamp(config.m_distantNb, 2, 99);
  clamp(config.m_distantDistance, 1, kMax);
  clamp(config.m_wordsActive, 0, 1);
  clamp(config.m_wordsLetterMin, 1, kMax);
  clamp(config.m_wordsLetterMax, 1, kMax);
  clamp(config.m_phrasesActive, 0, 1);
}
