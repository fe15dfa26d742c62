/*
 * Tests the word marking of editor clicks and column clicks on a text that has already been
 * analysed. The fixture runs the analysis once and keeps the resulting styles, so the tests can
 * check that marking changes only the background of the occurrences, that the next click gives
 * those occurrences back their run backgrounds, and which piece of text a click picks at the edges
 * of words and of the text.
 */
#include "click_marking.h"

#include <gtest/gtest.h>

#include "analyse_text.h"
#include "memory_progress_gauge.h"
#include "memory_styled_surface.h"
#include "parameters.h"
#include "text_styles.h"

namespace {

// An editor after a run: "word" is a small repetition, "house" an intermediate one.
class ClickMarking : public ::testing::Test {
 protected:
  // Bytes: "word" at 0 and 5, the full stop at 9, "houses" at 11, and "house" at 18, 24 and 30;
  // there are 35 bytes in all.
  ClickMarking() : m_editor("word word. houses house house house") {
    m_parameters.m_intermediateNumber = 3;
    m_parameters.m_smallDistance = 6;
    ColumnTexts columns;
    AnalyseText(m_editor, m_parameters, m_gauge, columns);
    m_afterRun = m_editor.Styles();
  }

  // Only the background is compared, since marking keeps the font and colours of the run.
  bool IsMarked(int position) {
    return m_editor.GetStyle(position).background == ClickMarkBackground;
  }

  MemoryStyledSurface m_editor;
  Parameters m_parameters;
  MemoryProgressGauge m_gauge;
  std::vector<TextStyle> m_afterRun;
  std::string m_marked;
};

// Byte 13 lies inside "houses"; every non-space byte from 11 on gets the mark background, so the
// "house" occurrences are marked as well.
TEST_F(ClickMarking, MarksEveryOccurrenceAndKeepsTheFont) {
  ASSERT_TRUE(m_afterRun[0].underlined);
  ASSERT_TRUE(m_afterRun[11].italic);
  MarkClickedEditorWord(m_marked, m_editor, 13, m_parameters, m_gauge);
  EXPECT_EQ(m_marked, "houses");
  for (int i = 0; i < 35; ++i) {
    TextStyle expected = m_afterRun[i];
    if (i >= 11 && m_editor.GetText()[i] != ' ') {
      expected.background = ClickMarkBackground;
    }
    EXPECT_EQ(m_editor.GetStyle(i), expected) << i;
  }
  EXPECT_TRUE(m_editor.IsShown());
  EXPECT_EQ(m_gauge.Values().back(), 0);
}

// The second click moves the mark to "word" (bytes 0 to 8), but not to the full stop at 9. A click
// on the blank at 4 marks nothing and returns every style to the run's.
TEST_F(ClickMarking, NextClickRestoresTheBackgroundsOfTheRun) {
  MarkClickedEditorWord(m_marked, m_editor, 13, m_parameters, m_gauge);
  MarkClickedEditorWord(m_marked, m_editor, 1, m_parameters, m_gauge);
  EXPECT_EQ(m_marked, "word");
  for (int i = 11; i < 35; ++i) {
    EXPECT_EQ(m_editor.GetStyle(i), m_afterRun[i]) << i;
  }
  EXPECT_TRUE(IsMarked(0) && IsMarked(8) && !IsMarked(9));
  MarkClickedEditorWord(m_marked, m_editor, 4, m_parameters, m_gauge);  // a blank
  EXPECT_EQ(m_marked, "");
  EXPECT_EQ(m_editor.Styles(), m_afterRun);
}

// Each case uses a fresh, unanalysed editor, and "earlier" shows that the marked word is always
// overwritten. The probe is 30, inside the last "house", or 5, inside the second "word".
TEST_F(ClickMarking, PieceUnderTheClick) {
  struct Case {
    const char* what;
    int position;
    int sameBeginning;
    std::string marked;
    bool wordsMarked;
  } cases[] = {
      {"full stop after a word", 9, 1, "word.", true},
      {"full stop, option off", 9, 0, "word.", false},
      {"after the last character", 35, 1, "house", true},
      {"outside the text", 900, 1, "house", true},
      {"before the text", -3, 1, "word", true},
      {"too short a piece", 4, 1, "", false},
  };
  // Clicks beyond either end of the text land on the last or the first word. With the option off,
  // the piece "word." marks no word.
  for (const Case& c : cases) {
    MemoryStyledSurface editor("word word. houses house house house");
    Parameters p = m_parameters;
    p.m_sameBeginningActive = c.sameBeginning;
    std::string marked = "earlier";
    MarkClickedEditorWord(marked, editor, c.position, p, m_gauge);
    EXPECT_EQ(marked, c.marked) << c.what;
    const int probe = c.marked == "house" ? 30 : 5;
    EXPECT_EQ(editor.GetStyle(probe).background == ClickMarkBackground, c.wordsMarked) << c.what;
  }
}

// In this column text "word" occupies bytes 14 to 17, so a click at 16 picks it up from the
// column.
TEST_F(ClickMarking, ColumnClickTakesTheWordFromTheColumn) {
  const std::string column = "4 : house\n2 : word\n";
  MarkClickedColumnWord(m_marked, column, m_editor, 16, m_parameters, m_gauge);
  EXPECT_EQ(m_marked, "word");
  EXPECT_TRUE(IsMarked(0));
  // The count is a piece of one byte: the marking is only cleared.
  MarkClickedColumnWord(m_marked, column, m_editor, 0, m_parameters, m_gauge);
  EXPECT_EQ(m_marked, "");
  EXPECT_EQ(m_editor.Styles(), m_afterRun);
}

}  // namespace
