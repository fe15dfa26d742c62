// The first edition's run and clicks at the edges of what they can be given: the longest and
// shortest words, a very long text, and the numbers of the option fields unclamped, as a run
// and a click read them (0, negative, huge).
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyse_text.h"
#include "click_marking.h"
#include "memory_progress_gauge.h"
#include "memory_styled_surface.h"
#include "parameters.h"
#include "reliability_testing.h"
#include "text_styles.h"

namespace {

// The two kinds are told apart by their font flag together with their background.
bool IsIntermediate(const TextStyle& style) {
  return style.italic && style.background == IntermediateBackground;
}
bool IsSmall(const TextStyle& style) {
  return style.underlined && style.background == SmallBackground;
}

// Twelve lines a column at most; the next column only once this one is full.
void ExpectColumnShape(const ColumnTexts& columns) {
  // A column may hold lines only when every column before it holds twelve.
  bool earlierFull = true;
  for (const std::string& column : columns) {
    // The number of line ends plus one for a last line without one: "2 : a\n1 : b" counts two
    // lines.
    const auto lines =
        column.empty() ? 0
                       : std::count(column.begin(), column.end(), '\n') + (column.back() != '\n');
    EXPECT_LE(lines, 12);
    if (!earlierFull) {
      EXPECT_EQ(lines, 0);
    }
    earlierFull = lines == 12;
  }
}

// A ring of three within a distance of 100: 0 to 20 and 10 to 30 close, 20 to 500 and 30 to 510 do
// not, and 500 to 520 closes again. With no small distance, only intermediate styles appear.
TEST(ExtremeInputs, IntermediateRingThatClosesAgainMarksEveryStartItHolds) {
  Parameters p;
  p.m_intermediateNumber = 3;
  p.m_intermediateDistance = 100;
  p.m_smallDistance = 0;
  // Closes at 20 and stays closed at 30; open at 500 and 510; closes again at 520.
  const std::vector<int> marked = {0, 10, 20, 30, 500, 510, 520};
  MemoryStyledSurface editor(AtStarts("maison", {0, 10, 20, 30, 500, 510, 520, 1000}));
  MemoryProgressGauge gauge;
  ColumnTexts columns;
  AnalyseText(editor, p, gauge, columns);
  // Each of the six letters of every marked occurrence is checked.
  for (int start : marked) {
    for (int i = start; i < start + 6; ++i) {
      EXPECT_TRUE(IsIntermediate(editor.GetStyle(i))) << i;
    }
  }
  EXPECT_EQ(editor.GetStyle(1000), MakeNeutralStyle());
}

// A minimum of one letter and an unlimited small distance make any repeated word a small
// repetition, from one letter up to 100000.
TEST(ExtremeInputs, WordsOfEveryLength) {
  for (const int length : {1, 49, 50, 51, 999, 1000, 100000}) {
    const std::string word(static_cast<std::size_t>(length), 'a');
    Parameters p;
    p.m_minLetters = 1;
    p.m_smallDistance = INT_MAX;
    p.m_sameBeginningActive = 0;
    MemoryStyledSurface editor(word + " " + word);
    MemoryProgressGauge gauge;
    ColumnTexts columns;
    AnalyseText(editor, p, gauge, columns);
    EXPECT_EQ(columns, (ColumnTexts{"2 : " + word + "\n", "", "", ""})) << length;
    // Bytes 0 and 2 * length are the first letter of the first word and the last letter of the
    // second.
    EXPECT_TRUE(IsSmall(editor.GetStyle(0)) && IsSmall(editor.GetStyle(2 * length))) << length;

    std::string markedWord;
    // A click on the last letter of the first word.
    MarkClickedEditorWord(markedWord, editor, length - 1, p, gauge);
    EXPECT_EQ(markedWord, word) << length;
    for (int i : {0, length - 1, length + 1, 2 * length}) {
      EXPECT_EQ(editor.GetStyle(i).background, ClickMarkBackground) << length << " at " << i;
    }
    // The separating space at byte length keeps its white background.
    EXPECT_EQ(editor.GetStyle(length).background, kWhite) << length;
  }
}

// Every number of the option fields at 0, below 0 and at the ends of the 32-bit range.
TEST(ExtremeInputs, UnclampedNumbers) {
  const std::string text =
      "Maison maisons maison. Le chat, la chatte, les chats; une maisonnette, des maisons. "
      "Maison maison!";
  // Seven fields times four values make 28 runs, each followed by six editor clicks and six column
  // clicks, two of them outside the text.
  for (int field = 0; field < 7; ++field) {
    for (const int value : {0, -1, INT_MIN, INT_MAX}) {
      Parameters p;
      // The array is rebuilt for each run because its pointers point into this p.
      int* fields[] = {&p.m_minLetters,           &p.m_intermediateNumber,
                       &p.m_intermediateDistance, &p.m_smallDistance,
                       &p.m_sameBeginningActive,  &p.m_sameBeginningLetters,
                       &p.m_sameBeginningPercent};
      *fields[field] = value;
      MemoryStyledSurface editor(text);
      MemoryProgressGauge gauge;
      ColumnTexts columns;
      AnalyseText(editor, p, gauge, columns);
      ExpectColumnShape(columns);
      std::string markedWord;
      for (int position : {-1, 0, 3, 8, 30, static_cast<int>(text.size())}) {
        MarkClickedEditorWord(markedWord, editor, position, p, gauge);
        MarkClickedColumnWord(markedWord, columns[0], editor, position, p, gauge);
      }
      // Every value the gauge showed, during runs and clicks alike, stays between 0 and 100.
      for (int g : gauge.Values()) {
        EXPECT_TRUE(0 <= g && g <= 100) << field << " = " << value;
      }
      EXPECT_EQ(gauge.Values().back(), 0);
    }
  }
}

TEST(ExtremeInputs, UnclampedNumbersGiveTheirPlainMeaning) {
  const std::string text = "maison maison maison";
  struct Case {
    const char* name;
    // Non-capturing lambdas convert to this plain function pointer.
    void (*adjust)(Parameters&);
    bool small;
    bool intermediate;
    std::string firstColumn;
  } cases[] = {
      {"no word is long enough", [](Parameters& p) { p.m_minLetters = INT_MAX; }, false, false, ""},
      {"every word is long enough", [](Parameters& p) { p.m_minLetters = INT_MIN; }, true, false,
       "3 : maison\n"},
      {"ring longer than the text", [](Parameters& p) { p.m_intermediateNumber = INT_MAX; }, true,
       false, "3 : maison\n"},
      {"every distance",
       [](Parameters& p) {
         p.m_intermediateNumber = 3;
         p.m_intermediateDistance = INT_MAX;
         p.m_smallDistance = INT_MAX;
       },
       true, true, "3 : maison\n"},
      {"no distance",
       [](Parameters& p) {
         p.m_intermediateNumber = 3;
         p.m_intermediateDistance = INT_MIN;
         p.m_smallDistance = INT_MIN;
       },
       false, false, "3 : maison\n"},
      {"a beginning no word has", [](Parameters& p) { p.m_sameBeginningLetters = INT_MAX; }, false,
       false, "0 : maison\n"},
      {"a share no beginning exceeds", [](Parameters& p) { p.m_sameBeginningPercent = INT_MAX; },
       false, false, "0 : maison\n"},
      {"a share every beginning exceeds", [](Parameters& p) { p.m_sameBeginningPercent = INT_MIN; },
       true, false, "3 : maison\n"},
  };
  for (const Case& c : cases) {
    Parameters p;
    c.adjust(p);
    MemoryStyledSurface editor(text);
    MemoryProgressGauge gauge;
    ColumnTexts columns;
    AnalyseText(editor, p, gauge, columns);
    // Byte 7 is the first letter of the second "maison".
    EXPECT_EQ(IsSmall(editor.GetStyle(7)), c.small) << c.name;
    // An intermediate style is expected only where the small style did not win.
    EXPECT_EQ(IsIntermediate(editor.GetStyle(7)), c.intermediate && !c.small) << c.name;
    EXPECT_EQ(columns[0], c.firstColumn) << c.name;
  }
}

// 20 MiB: positions far beyond every distance, a gauge that must stay within its range.
TEST(ExtremeInputs, TwentyMegabyteText) {
  // 20 << 20 bytes, so positions run past ten million.
  const int length = 20 << 20;
  // The last occurrence ends on the final byte of the text.
  const std::vector<int> starts = {0, 10'000'000, length - 6};
  Parameters p;
  p.m_intermediateNumber = 3;
  p.m_intermediateDistance = INT_MAX;
  MemoryStyledSurface editor(AtStarts("maison", starts));
  MemoryProgressGauge gauge;
  ColumnTexts columns;
  AnalyseText(editor, p, gauge, columns);
  EXPECT_EQ(columns[0], "3 : maison\n");
  std::string markedWord;
  // A click on that final byte marks all three occurrences.
  MarkClickedEditorWord(markedWord, editor, length - 1, p, gauge);
  EXPECT_EQ(markedWord, "maison");
  for (int start : starts) {
    // Byte start + 5 is the last letter; it must keep the intermediate italic font under the mark
    // background.
    const TextStyle style = editor.GetStyle(start + 5);
    EXPECT_TRUE(style.italic && style.background == ClickMarkBackground) << start;
  }
  // ASSERT stops at the first value out of range instead of reporting thousands.
  for (int value : gauge.Values()) {
    ASSERT_TRUE(0 <= value && value <= 100) << value;
  }
}

}  // namespace
