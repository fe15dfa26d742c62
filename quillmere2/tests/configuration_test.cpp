/*
 * Checks that ClampConfiguration pulls each numeric option into its range while leaving crossed
 * bounds and word lists as they are. Each case sets one field on an otherwise clamped
 * configuration, clamps again and compares the field with its expected bound.
 */
#include "configuration.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(ClampConfiguration, BringsEachNumberIntoItsRange) {
  // One field by member pointer, the value written into it, and the value the clamp must leave.
  // For example, m_distantNb given 0 becomes 2, and given 100 becomes 99.
  struct Case {
    int Configuration::*field;
    int value, expected;
  } cases[] = {
      {&Configuration::m_distantNb, 0, 2},
      {&Configuration::m_distantNb, 1, 2},
      {&Configuration::m_distantNb, 100, 99},
      {&Configuration::m_distantNb, 2, 2},
      {&Configuration::m_distantNb, 99, 99},
      {&Configuration::m_samePercent, -1, 0},
      {&Configuration::m_samePercent, 101, 100},
      {&Configuration::m_samePercent, 100, 100},
      {&Configuration::m_sameNbLetters, 0, 0},
      {&Configuration::m_skipNbLettersMin, 0, 1},
      {&Configuration::m_closeDistance, 0, 1},
      {&Configuration::m_wordsLetterMax, 0, 1},
      {&Configuration::m_skipActive, 5, 1},
      {&Configuration::m_phrasesActive, -3, 0},
      {&Configuration::m_distantDistance, 1000000, 999999},
      {&Configuration::m_skipNbLettersMax, INT_MAX, 999999},
      {&Configuration::m_sameNbLetters, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    // The first clamp brings every default-constructed field into range, so the second clamp can
    // only change the field this case writes.
    Configuration config;
    ClampConfiguration(config);
    config.*c.field = c.value;
    ClampConfiguration(config);
    EXPECT_EQ(config.*c.field, c.expected) << c.value;
  }
}

// A minimum above its maximum stays crossed, and duplicate or empty list entries survive the clamp
// untouched.
TEST(ClampConfiguration, LeavesCrossedBoundsAndListsAlone) {
  Configuration config;
  ClampConfiguration(config);
  config.m_skipNbLettersMin = 50;
  config.m_skipNbLettersMax = 10;
  config.m_skipWords = {"a", "a", ""};
  ClampConfiguration(config);
  EXPECT_EQ(config.m_skipNbLettersMin, 50);
  EXPECT_EQ(config.m_skipNbLettersMax, 10);
  EXPECT_EQ(config.m_skipWords, (WordList{"a", "a", ""}));
}

}  // namespace
