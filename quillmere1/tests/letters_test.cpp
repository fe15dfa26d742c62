/*
 * Tests the letter helpers on single cp1252 bytes: which bytes count as letters, folding of A to Z
 * only, the ends of a letter run around a position, and the same-beginning comparison that
 * Parameters switches and sizes.
 */
#include "letters.h"

#include <gtest/gtest.h>

#include "parameters.h"
#include "same_beginning.h"

namespace {

TEST(IsLetter, AcceptsAsciiAndTheListedAccentsOnly) {
  int letters = 0;
  // All 256 byte values are counted: 26 capital and 26 small ASCII letters plus 29 accented bytes.
  for (int b = 0; b < 256; ++b) {
    letters += IsLetter(static_cast<char>(b));
  }
  EXPECT_EQ(letters, 26 + 26 + 29);
  for (char c : std::string("aZ\xE0\xE7\xC9\xDC\xFC")) {
    EXPECT_TRUE(IsLetter(c)) << int(c);
  }
  // Digits, apostrophe, hyphen, and letters the first edition does not know: Ç ñ ÿ œ.
  for (char c : std::string("09'- \n\xC7\xF1\xFF\x9C")) {
    EXPECT_FALSE(IsLetter(c)) << int(c);
  }
}

// Bytes above 127, here É and é, pass through unchanged.
TEST(LowerCaseAscii, FoldsOnlyAtoZ) { EXPECT_EQ(LowerCaseAscii("AbZ\xC9\xE9"), "abz\xC9\xE9"); }

TEST(FindLetterRun, FindsTheEndsAroundAPosition) {
  const std::string text = "ab cd.e";
  struct Case {
    int position, start, end;
  } cases[] = {
      {0, 0, 2}, {1, 0, 2}, {2, 0, 5}, {3, 3, 5}, {5, 3, 7}, {6, 6, 7}, {7, 6, 8},
  };
  // At 2, the blank, the start is 0 from "ab" and the end is 5 from "cd"; at 7, one past the text,
  // the end is 8.
  for (const Case& c : cases) {
    EXPECT_EQ(FindLetterRunStart(text, c.position), c.start) << c.position;
    EXPECT_EQ(FindLetterRunEnd(text, c.position), c.end) << c.position;
  }
}

// Only the three same-beginning fields are set; every other field keeps its default.
Parameters SameBeginning(int active, int letters, int percent) {
  Parameters p;
  p.m_sameBeginningActive = active;
  p.m_sameBeginningLetters = letters;
  p.m_sameBeginningPercent = percent;
  return p;
}

TEST(HaveSameBeginning, ComparesTheCommonBeginning) {
  struct Case {
    const char* a;
    const char* b;
    Parameters p;
    bool expected;
  } cases[] = {
      {"house", "housing", SameBeginning(1, 4, 50), true},         // 5 >= 4, 5 > 3
      {"house", "householdings", SameBeginning(1, 4, 50), false},  // 5 is not above 6
      {"table", "tab", SameBeginning(1, 4, 50), false},            // 3 common letters
      {"word", "WORD", SameBeginning(1, 4, 50), true},
      {"abc", "abc", SameBeginning(1, 4, 50), false},  // shorter than the letters asked
      {"word", "word", SameBeginning(1, 4, 100), false},
      {"word", "words", SameBeginning(0, 4, 50), false},
      {"ab", "AB", SameBeginning(0, 4, 50), true},
      {"\xC9t\xE9", "\xE9t\xE9", SameBeginning(0, 4, 50), false},  // É is not é
      {"house", "housing", SameBeginning(7, 4, 50), true},         // any non-zero is on
      {"house", "housing", SameBeginning(1, 4, 2000000000), false},
      {"house", "housing", SameBeginning(1, 4, -2000000000), true},
  };
  // Each pair is checked in both orders, so the result must not depend on which word comes first.
  for (const Case& c : cases) {
    EXPECT_EQ(HaveSameBeginning(c.a, c.b, c.p), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(HaveSameBeginning(c.b, c.a, c.p), c.expected) << c.b << " " << c.a;
  }
}

}  // namespace
