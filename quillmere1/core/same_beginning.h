#pragma once

#include <string_view>

struct Parameters;

// Whether two words count as one word: with the option off, equal once lower-cased; with it
// on, a common beginning of at least m_sameBeginningLetters bytes that is longer than
// m_sameBeginningPercent percent of the longer word. Case folds A-Z only.
bool HaveSameBeginning(std::string_view a, std::string_view b, const Parameters& parameters);
