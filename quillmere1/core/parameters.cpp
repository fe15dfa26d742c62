#include "parameters.h"

#include <algorithm>

void Parameters::ClampParameters() {
  m_minLetters = std::clamp(m_minLetters, 3, 10);
  m_intermediateNumber = std::clamp(m_intermediateNumber, 3, 10);
  m_intermediateDistance = std::clamp(m_intermediateDistance, 200, 4000);
  m_smallDistance = std::clamp(m_smallDistance, 5, 400);
  m_sameBeginningActive = std::clamp(m_sameBeginningActive, 0, 1);
  m_sameBeginningLetters = std::clamp(m_sameBeginningLetters, 2, 10);
  m_sameBeginningPercent = std::clamp(m_sameBeginningPercent, 0, 100);
}
