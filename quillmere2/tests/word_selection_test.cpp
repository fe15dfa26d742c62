/*
 * Tests for the actions behind a click on a word: SelectWord, ToggleHiddenWord, AddSkipWord and
 * GetWordAt. SelectWord undoes the previous word's marks on the editor, marks the new word, and
 * paints its similar lines in a top list that may or may not scroll. The tests run on in-memory
 * surfaces that record each paint and whether the surface was shown when it was made, so they can
 * check that the editor is repainted hidden and the top list in place. The hide and skip lists are
 * changed directly in the Configuration handed in.
 */
#include "word_selection.h"

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "memory_progress_gauge.h"
#include "progress.h"

namespace {

// Four top-list lines: a count line for "chante" followed by its indented similar form "chanter",
// then one line each for "abc12" and "maison".
const std::string kTopList = "  2 : chante\n       chanter\n  1 : abc12\n  1 : maison\n";

// Keeps the state a run of clicks shares: the editor, the top list, the gauge and the last
// selected word that SelectWord reads and replaces.
struct Selection {
  MemoryTextSurface editor;
  MemoryTextSurface topList{kTopList};
  MemoryProgressGauge gauge;
  std::string lastWord;

  explicit Selection(const std::string& text) : editor(text) {}
  void Select(const std::string& word, bool scrollTopList = true,
              const Configuration& config = DefaultOptions()) {
    // SelectWord takes lastWord by reference, so consecutive Select calls on one Selection undo
    // each other's marks.
    SelectWord(lastWord, editor, topList, scrollTopList, word, config, gauge);
  }
};

// Selecting "chat" twice, then its similar form "chats", leaves the same map, so each undo removes
// exactly what the previous mark painted; only the switch to "maison" moves the marks.
TEST(SelectWord, UndoesThePreviousWordBeforeMarkingTheNext) {
  Selection selection("chat chats maison");
  selection.Select("chat");
  EXPECT_EQ(ColourMap(selection.editor), "0000.00000.......");
  selection.Select("chat");
  EXPECT_EQ(ColourMap(selection.editor), "0000.00000.......");
  selection.Select("chats");
  EXPECT_EQ(ColourMap(selection.editor), "0000.00000.......");
  selection.Select("maison");
  EXPECT_EQ(ColourMap(selection.editor), "...........000000");
  EXPECT_EQ(selection.lastWord, "maison");
}

// With lastWord preset, this click runs both an undo and a mark; each of the four paints must be
// made while the editor is hidden, and its scroll position must survive.
TEST(SelectWord, RepaintsTheEditorQuietly) {
  Selection selection("chat chat");
  selection.editor.SetScrollPos(7);
  selection.lastWord = "chat";
  selection.Select("chat");
  EXPECT_TRUE(selection.editor.IsShown());
  EXPECT_EQ(selection.editor.GetScrollPos(), 7);
  ASSERT_EQ(selection.editor.Paints().size(), 4u);
  for (const MemoryTextSurface::Paint& paint : selection.editor.Paints()) {
    EXPECT_FALSE(paint.whileShown);
  }
}

// With no previous word there is nothing to undo, so the gauge receives only the mark pass, as in
// MarkWord's own test from the same tick.
TEST(SelectWord, FirstSelectionRunsOnlyTheMarkPass) {
  Selection selection("chat");
  SetProgressTick(10000);
  selection.Select("chat");
  EXPECT_EQ(selection.gauge.Values(), (std::vector<int>{50, 0}));
}

// When asked to scroll, SelectWord collapses the top list's selection onto a marked line and
// paints the list while it is shown; the in-memory scroll position stays at 5.
TEST(SelectWord, ClickInTheEditorScrollsTheTopListToTheFirstMarkedLine) {
  Selection selection("chante");
  selection.topList.SetScrollPos(5);
  selection.Select("chante", true);
  EXPECT_EQ(TopListMap(selection.topList),
            "------######-"
            "-------#######-"
            "------------"
            "-------------");
  EXPECT_EQ(selection.topList.SelectionFrom(), 12);
  EXPECT_EQ(selection.topList.SelectionTo(), 12);
  EXPECT_EQ(selection.topList.GetScrollPos(), 5);
  for (const MemoryTextSurface::Paint& paint : selection.topList.Paints()) {
    EXPECT_TRUE(paint.whileShown);
  }
}

// Without scrolling, the selection the user placed at 3 and the list's visibility both stay as
// they were, and the paints are made while the list is hidden.
TEST(SelectWord, ClickInTheTopListKeepsItsPlace) {
  Selection selection("maison");
  selection.topList.SetScrollPos(5);
  selection.topList.SetSelection(3, 3);
  selection.Select("maison", false);
  EXPECT_EQ(TopListMap(selection.topList),
            "-------------"
            "---------------"
            "------------"
            "------######-");
  EXPECT_EQ(selection.topList.SelectionFrom(), 3);
  EXPECT_TRUE(selection.topList.IsShown());
  EXPECT_EQ(selection.topList.GetScrollPos(), 5);
  for (const MemoryTextSurface::Paint& paint : selection.topList.Paints()) {
    EXPECT_FALSE(paint.whileShown);
  }
}

TEST(SelectWord, TopListLinesThatDoNotMatch) {
  struct Case {
    const char* name;
    std::string word;
    int sameActive;
    int samePercent;
  } cases[] = {
      {"digits are left out of a line's word", "abc12", 0, 50},
      {"a count matches no line", "2", 1, 50},
      {"no word similar to itself", "chante", 1, 100},
  };
  // Each case starts a fresh Selection and sets a selection at 3, so a non-matching word must
  // leave every byte unmarked and the selection unmoved.
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    config.m_sameActive = c.sameActive;
    config.m_samePercent = c.samePercent;
    Selection selection("chante abc12");
    selection.topList.SetSelection(3, 3);
    selection.Select(c.word, true, config);
    EXPECT_EQ(TopListMap(selection.topList), std::string(kTopList.size(), '-')) << c.name;
    EXPECT_EQ(selection.topList.SelectionFrom(), 3) << c.name;
  }
}

// A top list that is hidden before the click receives no paint and is not shown by it.
TEST(SelectWord, HiddenTopListIsLeftAsItWas) {
  Selection selection("chante");
  selection.topList.Show(false);
  selection.Select("chante");
  EXPECT_TRUE(selection.topList.Paints().empty());
  EXPECT_FALSE(selection.topList.IsShown());
}

// The panel's similarity numbers reach a click unclamped, under which an empty line matches.
TEST(SelectWord, TypedTopListStartingWithALineEndIsPaintedInsideItsText) {
  Selection selection("abc");
  selection.topList.SetText("\nabc\n");
  Configuration loose = DefaultOptions();
  loose.m_sameNbLetters = 0;
  // Zero letters and a negative share are the loose settings under which the empty first line
  // counts as similar; every paint must still fall within the 5 bytes of the list.
  loose.m_samePercent = -100;
  selection.Select("abc", false, loose);
  for (const MemoryTextSurface::Paint& paint : selection.topList.Paints()) {
    EXPECT_LE(0, paint.from);
    EXPECT_LE(paint.from, paint.to);
    EXPECT_LE(paint.to, 5);
  }
  EXPECT_EQ(TopListMap(selection.topList), "-###-");
}

// The editor starts scrolled to 9; toggling must keep that position, leave the editor shown and
// end the gauge at 0.
TEST(ToggleHiddenWord, AddsTheWordOrRemovesTheFirstSimilarEntry) {
  struct Case {
    const char* name;
    WordList hidden;
    std::string before;
    std::string word;
    int samePercent;
    WordList hiddenAfter;
    std::string after;
  } cases[] = {
      {"added", {}, "CCCCC.CCCCCC", "house", 50, {"house"}, "ccccc.cccccc"},
      {"similar entry removed", {"house"}, "ccccc.cccccc", "houses", 50, {}, "CCCCC.CCCCCC"},
      {"only the first similar entry removed",
       {"house", "housed"},
       "ccccc.cccccc",
       "houses",
       50,
       {"housed"},
       "ccccc.cccccc"},
      {"no word similar to itself",
       {"house"},
       "CCCCC.CCCCCC",
       "house",
       100,
       {"house", "house"},
       "CCCCC.CCCCCC"},
  };
  // In the last case a 100 percent share makes no entry similar to the word, so it is appended a
  // second time rather than removed.
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    config.m_hiddenWords = c.hidden;
    config.m_samePercent = c.samePercent;
    MemoryTextSurface editor("House houses");
    PaintColourMap(editor, c.before);
    editor.SetScrollPos(9);
    MemoryProgressGauge gauge;
    ToggleHiddenWord(c.word, config, gauge, editor);
    EXPECT_EQ(config.m_hiddenWords, c.hiddenAfter) << c.name;
    EXPECT_EQ(ColourMap(editor), c.after) << c.name;
    EXPECT_TRUE(editor.IsShown()) << c.name;
    EXPECT_EQ(editor.GetScrollPos(), 9) << c.name;
    EXPECT_EQ(gauge.Values().back(), 0) << c.name;
  }
}

// An entry counts as already present when it is similar to the word: "houses" finds "house" at 50
// percent, while at 100 percent even "house" is appended again.
TEST(AddSkipWord, AppendsUnlessASimilarEntryExists) {
  struct Case {
    WordList skip;
    std::string word;
    int samePercent;
    WordList skipAfter;
  } cases[] = {
      {{"she"}, "shes", 50, {"she", "shes"}},
      {{"house", "she"}, "houses", 50, {"house", "she"}},
      {{"house"}, "house", 100, {"house", "house"}},
  };
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    config.m_skipWords = c.skip;
    config.m_samePercent = c.samePercent;
    AddSkipWord(c.word, config);
    EXPECT_EQ(config.m_skipWords, c.skipAfter) << c.word;
  }
}

}  // namespace

// GetWordAt lowers only A to Z, keeps punctuation that follows a word, joins across a line break,
// and reads nothing on a blank, past the end or at a negative position.
TEST(GetWordAt, ResolvesTheWordUnderAClick) {
  const std::string longWord(60, 'x');
  struct Case {
    std::string text;
    long position;
    std::string word;
  } cases[] = {
      {"Le Chat dort", 4, "chat"},           // inside a word, A-Z folded
      {"Le Chat dort", 3, "chat"},           // on its first letter
      {"Le Chat dort", 2, ""},               // on a blank
      {"Le Chat dort", 12, ""},              // past the end
      {"Le Chat dort", -1, ""},              // no position
      {"", 0, ""},                           // empty text
      {"chat, dort", 4, "chat,"},            // punctuation stays with the word before it
      {"chat\ndort", 4, "chat\ndort"},       // a line break joins its two neighbours
      {"\xC9T\xC9", 1, "\xC9t\xC9"},         // accented capitals keep their case
      {" 12 : abc12\n", 2, "12"},            // a top-list count is a word of digits
      {"       chanter\n", 3, ""},           // the indent of a similar form
      {longWord, 59, std::string(50, 'x')},  // at most 49 letters before the position
  };
  // In the last case the word at 59 is 50 bytes long: the byte at the position plus at most 49
  // before it.
  for (const Case& c : cases) {
    EXPECT_EQ(GetWordAt(c.text, c.position), c.word) << c.text << " @" << c.position;
  }
}
