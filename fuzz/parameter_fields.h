#pragma once

#include <array>

#include "parameters.h"

// The seven numbers of the first edition's record.
inline std::array<int*, 7> NumberFields(Parameters& p) {
  return {&p.m_minLetters,          &p.m_intermediateNumber,  &p.m_intermediateDistance,
          &p.m_smallDistance,       &p.m_sameBeginningActive, &p.m_sameBeginningLetters,
          &p.m_sameBeginningPercent};
}
