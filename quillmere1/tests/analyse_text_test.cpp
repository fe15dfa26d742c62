/*
 * Tests the text analysis and the word counter on an in-memory editor and gauge. Analyse starts
 * every run from a non-neutral style on every position and columns that all read "old", so each
 * test sees whether the run repaints every position and rewrites every column. It returns the
 * final styles, the four column texts, every gauge value, the selection and whether the editor is
 * shown. The tests check which bytes get small, intermediate or neutral styles, how occurrences
 * are credited to words sharing a beginning, the order and limits of the column lists, and that no
 * parameter value, however extreme, keeps a run from finishing.
 */
#include "analyse_text.h"

#include <climits>

#include <gtest/gtest.h>

#include "memory_progress_gauge.h"
#include "memory_styled_surface.h"
#include "parameters.h"
#include "text_styles.h"
#include "word_entry.h"

namespace {

// The colour key is computed from the word itself, so two different words of the same kind give
// different styles, as the same-beginning test requires.
TextStyle StyleOf(RepetitionKind kind, const char* word) {
  WordEntry entry;
  entry.ComputeColourKey(word);
  return MakeRepetitionStyle(kind, entry);
}

// Everything a run leaves behind, copied out so that the editor and gauge can go out of scope.
struct RunResult {
  std::vector<TextStyle> styles;
  ColumnTexts columns;
  std::vector<int> gauge;
  int selectionFrom, selectionTo;
  bool shown;
};

// Default parameters unless a test passes its own; the same text with other parameters is a fresh
// run each time.
RunResult Analyse(const std::string& text, const Parameters& p = {}) {
  // The editor starts in some earlier state: every position must be reset.
  MemoryStyledSurface editor(text, TextStyle{{1, 2, 3}, {4, 5, 6}, 20, true, true, true});
  MemoryProgressGauge gauge;
  ColumnTexts columns{"old", "old", "old", "old"};
  AnalyseText(editor, p, gauge, columns);
  return {editor.Styles(),      columns,         gauge.Values(), editor.SelectionFrom(),
          editor.SelectionTo(), editor.IsShown()};
}

// Bytes 4 and 9 are the two spaces and stay neutral; the other twelve bytes of "word word word"
// take the small style.
TEST(AnalyseText, ThreeCloseWordsAreSmallRepetitions) {
  const RunResult run = Analyse("word word word");
  const TextStyle small = StyleOf(RepetitionKind::Small, "word");
  const TextStyle neutral = MakeNeutralStyle();
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(run.styles[i], i == 4 || i == 9 ? neutral : small) << i;
  }
  EXPECT_EQ(run.columns, (ColumnTexts{"3 : word\n", "", "", ""}));
  // The whole gauge sequence is pinned, so any change to how the run reports its progress shows up
  // here; it ends back at 0.
  EXPECT_EQ(run.gauge, (std::vector<int>{0, 0, 0, 7, 7, 7, 14, 14, 14, 21, 21, 21, 28, 28, 64, 0}));
  EXPECT_EQ(run.selectionFrom, 0);
  EXPECT_EQ(run.selectionTo, 1);
  EXPECT_TRUE(run.shown);
  EXPECT_EQ(CountTextWords("word word word"), 3);
}

// The gaps of six dots exceed the small distance of 5, so only the intermediate rule can paint
// here; each check looks at the last letter, start + 3.
TEST(AnalyseText, IntermediateRepetitionsNeedTheLastNOccurrencesWithinTheDistance) {
  Parameters p;
  p.m_intermediateNumber = 3;
  p.m_smallDistance = 5;
  p.m_intermediateDistance = 21;
  // Starts 0, 10, 20, 40: 0..20 lies within 21 bytes, 10..40 does not.
  const std::string text = "word......word......word................word";
  const RunResult run = Analyse(text, p);
  const TextStyle intermediate = StyleOf(RepetitionKind::Intermediate, "word");
  for (int start : {0, 10, 20}) {
    EXPECT_EQ(run.styles[start + 3], intermediate) << start;
  }
  EXPECT_EQ(run.styles[40], MakeNeutralStyle());
  EXPECT_EQ(run.styles[4], MakeNeutralStyle());
}

// With a ring of one, every word is an intermediate candidate, yet the small style wins. "Words"
// takes the lower-case word's style, so the colour key ignores case.
TEST(AnalyseText, SmallStyleWinsOverIntermediate) {
  Parameters p;
  p.m_intermediateNumber = 1;
  const RunResult run = Analyse("Words words", p);
  const TextStyle small = StyleOf(RepetitionKind::Small, "words");
  EXPECT_EQ(run.styles[0], small);
  EXPECT_EQ(run.styles[10], small);
}

// Byte offsets where painting begins: in the first text "theirs" starts at 22, in "x; case case"
// the first "case" starts at 3, and in the last text the first "abcd" starts at 11.
TEST(AnalyseText, WordsThatAreNotCountedStayNeutral) {
  struct Case {
    const char* what;
    std::string text;
    int paintedFrom;  // -1: nothing painted
    const char* firstColumn;
  } cases[] = {
      {"forget list, including the list's third word", "yours ours ours their theirs theirs", 22,
       "2 : theirs\n"},
      {"short words", "cat cat cat", -1, ""},
      {"last word starts at its first letter", "x; case case", 3, "2 : case\n"},
      {"digits and apostrophes separate", "it's 1999: abcd1abcd", 11, "2 : abcd\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = Analyse(c.text);
    for (std::size_t i = 0; i < c.text.size(); ++i) {
      // A byte is expected to be painted when it lies at or after the first painted word and is
      // neither a space nor the digit that splits "abcd1abcd".
      const bool painted = c.paintedFrom >= 0 && static_cast<int>(i) >= c.paintedFrom &&
                           c.text[i] != ' ' && c.text[i] != '1';
      EXPECT_EQ(run.styles[i] != MakeNeutralStyle(), painted) << c.what << " at " << i;
    }
    EXPECT_EQ(run.columns[0], c.firstColumn) << c.what;
  }
}

// "cart" covers 0 to 3 and "care" covers 5 to 8; all four probes must carry cart's colour.
TEST(AnalyseText, SameBeginningCreditsTheEarlierWord) {
  Parameters p;
  p.m_sameBeginningLetters = 2;
  // "care" is credited to "cart" too, which paints it first: cart's colour over care's range.
  const RunResult run = Analyse("cart care", p);
  const TextStyle cart = StyleOf(RepetitionKind::Small, "cart");
  ASSERT_NE(cart, StyleOf(RepetitionKind::Small, "care"));
  for (int i : {0, 3, 5, 8}) {
    EXPECT_EQ(run.styles[i], cart) << i;
  }
  EXPECT_EQ(run.columns[0], "2 : cart\n1 : care\n");
}

// Each case changes the same-beginning switch, prefix length or percentage and pins the ranking of
// the three words; with the option off, each word counts only itself once.
TEST(AnalyseText, OccurrencesAreCreditedToEveryWordWithTheSameBeginning) {
  struct Case {
    int active, letters, percent;
    const char* firstColumn;
  } cases[] = {
      {1, 5, 50, "3 : maison\n2 : maisons\n1 : maisonnette\n"},
      {1, 2, 50, "3 : maison\n2 : maisons\n1 : maisonnette\n"},
      {1, 7, 50, "1 : maisons\n1 : maisonnette\n0 : maison\n"},
      {1, 5, 60, "2 : maison\n1 : maisons\n1 : maisonnette\n"},  // 6 is not above 6
      {0, 5, 50, "1 : maisons\n1 : maisonnette\n1 : maison\n"},
  };
  for (const Case& c : cases) {
    Parameters p;
    p.m_sameBeginningActive = c.active;
    p.m_sameBeginningLetters = c.letters;
    p.m_sameBeginningPercent = c.percent;
    EXPECT_EQ(Analyse("maison maisons maisonnette", p).columns[0], c.firstColumn)
        << c.letters << " " << c.percent;
  }
}

// Words too short to be counted, or never matching under a share of 100, are still listed, with a
// count of 0, and remain neutral.
TEST(AnalyseText, WordsThatNeverMatchThemselvesAreListedWithZero) {
  Parameters p;
  p.m_minLetters = 3;
  EXPECT_EQ(Analyse("cat cat", p).columns[0], "0 : cat\n");
  p.m_sameBeginningPercent = 100;
  const RunResult run = Analyse("house house", p);
  EXPECT_EQ(run.columns[0], "0 : house\n");
  EXPECT_EQ(run.styles[0], MakeNeutralStyle());
}

// With the two "mmmm" and 52 distinct "q?xq"/"q?yq" words there are 53 entries; a full column
// holds twelve lines, and its last line has no line end.
TEST(AnalyseText, ColumnsHoldFortyEightWordsByCountThenDescendingBytes) {
  Parameters p;
  p.m_sameBeginningActive = 0;
  std::string text = "mmmm mmmm ";
  for (char a = 'a'; a < 'a' + 26; ++a) {
    for (char b : {'x', 'y'}) {
      text += std::string("q") + a + b + "q ";
    }
  }
  const RunResult run = Analyse(text, p);
  std::string expectedFirst = "2 : mmmm\n";
  const char* next[] = {"qzyq", "qzxq", "qyyq", "qyxq", "qxyq",
                        "qxxq", "qwyq", "qwxq", "qvyq", "qvxq"};
  for (int line = 0; line < 10; ++line) {
    expectedFirst += std::string("1 : ") + next[line] + "\n";
  }
  expectedFirst += "1 : quyq";
  EXPECT_EQ(run.columns[0], expectedFirst);
  // 53 words: the last column ends with the 48th, and the five smallest are left out.
  EXPECT_TRUE(run.columns[3].ends_with("\n1 : qcyq")) << run.columns[3];
  EXPECT_EQ(run.columns[3].find("qcxq"), std::string::npos);
}

// Thirteen single words fill the first column, from "wmord" down to "wbord", and leave "waord"
// alone in the second, which ends with a line end.
TEST(AnalyseText, ColumnThatIsNotFullEndsWithALineEnd) {
  std::string text;
  for (char a = 'a'; a < 'a' + 13; ++a) {
    text += std::string("w") + a + "ord ";
  }
  const RunResult run = Analyse(text);
  EXPECT_TRUE(run.columns[0].ends_with("1 : wbord")) << run.columns[0];
  EXPECT_EQ(run.columns[1], "1 : waord\n");
}

// An empty text leaves every column empty, and the gauge only ever shows 0.
TEST(AnalyseText, EmptyTextGivesEmptyColumns) {
  const RunResult run = Analyse("");
  EXPECT_EQ(run.columns, (ColumnTexts{"", "", "", ""}));
  EXPECT_EQ(run.gauge, (std::vector<int>{0}));
}

// A pointer to member walks the seven option fields, so each field is tried at each value with the
// others at their defaults; finishing with the gauge at 0 means the run completed.
TEST(AnalyseText, UnclampedParametersNeverFail) {
  const std::string text = "Here the words repeat: words, wordy words; the word is a word.";
  for (int value : {INT_MIN, -1, 0, 1, 2, 1000, INT_MAX}) {
    for (int Parameters::*field :
         {&Parameters::m_minLetters, &Parameters::m_intermediateNumber,
          &Parameters::m_intermediateDistance, &Parameters::m_smallDistance,
          &Parameters::m_sameBeginningActive, &Parameters::m_sameBeginningLetters,
          &Parameters::m_sameBeginningPercent}) {
      Parameters p;
      p.*field = value;
      EXPECT_EQ(Analyse(text, p).gauge.back(), 0) << value;
    }
  }
}

// A ring size of 0 or less is treated as one.
TEST(AnalyseText, RingOfZeroOrLessWorksAsOne) {
  Parameters one, zero, negative;
  one.m_intermediateNumber = 1;
  zero.m_intermediateNumber = 0;
  negative.m_intermediateNumber = -4;
  const std::string text = "word, word; words and more words";
  EXPECT_EQ(Analyse(text, zero).styles, Analyse(text, one).styles);
  EXPECT_EQ(Analyse(text, negative).styles, Analyse(text, one).styles);
}

// The expected counts match one plus each separator that is followed by a non-separator: "a b "
// gives 2 and "   " gives 1. Tab and hyphen do not separate, while a line end and the byte \x96
// do.
TEST(CountTextWords, CountsRunsAfterSeparators) {
  struct Case {
    std::string text;
    int expected;
  } cases[] = {
      {"", 1},
      {"a", 1},
      {" a b", 3},
      {"a b ", 2},
      {"   ", 1},
      {"a\x96"
       "b",
       2},
      {"a\nb\n\nc", 3},
      {"a\tb-c", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountTextWords(c.text), c.expected) << c.text;
  }
}

}  // namespace
