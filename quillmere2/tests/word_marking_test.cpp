/*
 * Tests for MarkWord, which paints or undoes the marks of every form similar to a word on an
 * in-memory surface and reports its progress on a gauge. Each case paints a starting colour map,
 * makes one call and compares the resulting map, the list of paints or the gauge values. The gauge
 * cases set the shared progress tick first, because what the gauge receives depends on that
 * counter as well as on the text.
 */
#include "word_marking.h"

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "memory_progress_gauge.h"
#include "progress.h"

namespace {

// The cases cover uncoloured marks, kind colours, grey forms, undo with the word hidden and not
// hidden, and a 60-byte word whose marks reach only its last 50 bytes, so the first 10 keep their
// colour.
TEST(MarkWord, MarksAndUndoesByColourFamily) {
  const std::string longWord(60, 'a');
  struct Case {
    const char* name;
    std::string text;
    std::string before;
    std::string word;
    bool undo;
    WordList hidden;
    std::string after;
  } cases[] = {
      {"uncoloured similar forms",
       "chat chats chien",
       "................",
       "chat",
       false,
       {},
       "0000.00000......"},
      {"undo of uncoloured marks",
       "chat chats chien",
       "0000.00000......",
       "chat",
       true,
       {},
       "................"},
      {"kind kept, grey forgotten", "chat chat", "CCCC.dddd", "chat", false, {}, "1111.2222"},
      {"undo while hidden", "chat chat", "1111.2222", "chat", true, {"chat"}, "cccc.dddd"},
      {"undo while not hidden", "chat chat", "1111.2222", "chat", true, {}, "CCCC.DDDD"},
      {"marked again loses its kind", "chat", "1111", "chat", false, {}, "0000"},
      {"undo of a mark without kind", "chat", "0000", "chat", true, {"chat"}, "...."},
      {"undo of an unmarked kind colour", "chat", "CCCC", "chat", true, {}, "...."},
      {"long word by its last 50 bytes",
       longWord,
       std::string(10, '.') + std::string(50, 'C'),
       longWord,
       false,
       {},
       std::string(10, '.') + std::string(50, '1')},
      {"one-byte word judged by the byte after", "a b", "C..", "a", false, {}, "0.."},
      {"word ending the text", "le chat", "...CCCC", "chat", false, {}, "...1111"},
      {"one-byte word ending the text reads white", "x a", "..C", "a", false, {}, "..0"},
  };
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    // The hidden list is what makes the "undo while hidden" case end differently from "undo while
    // not hidden" on the same map.
    config.m_hiddenWords = c.hidden;
    MemoryTextSurface editor(c.text);
    PaintColourMap(editor, c.before);
    MemoryProgressGauge gauge;
    // The final two arguments are the gauge's base and span, both 0.5 in every call here.
    MarkWord(c.word, config, editor, c.text, c.undo, gauge, 0.5f, 0.5f);
    EXPECT_EQ(ColourMap(editor), c.after) << c.name;
  }
}

TEST(MarkWord, PaintsNothingWhenNoWordIsSimilarToItself) {
  Configuration config = DefaultOptions();
  // At 100 percent no word is similar even to itself, so no form matches and no paint is made at
  // all.
  config.m_samePercent = 100;
  MemoryTextSurface editor("chat chat");
  MemoryProgressGauge gauge;
  MarkWord("chat", config, editor, "chat chat", false, gauge, 0.5f, 0.5f);
  EXPECT_TRUE(editor.Paints().empty());
}

// Each case starts from its own tick, because the shared counter decides which intermediate values
// reach the gauge: from tick 1, or on an empty text, only the closing 0 is set.
TEST(MarkWord, GaugeRunsFromBaseOverSpanAndEndsAtZero) {
  struct Case {
    std::string text;
    int tickBefore;
    std::vector<int> values;
  } cases[] = {
      {"chat", 10000, {50, 0}},
      {"chat chat", 9998, {61, 0}},  // 0.5 + 0.5 x 2 / 9
      {"chat", 1, {0}},
      {"", 10000, {0}},
  };
  for (const Case& c : cases) {
    MemoryTextSurface editor(c.text);
    MemoryProgressGauge gauge;
    SetProgressTick(c.tickBefore);
    MarkWord("chat", DefaultOptions(), editor, c.text, false, gauge, 0.5f, 0.5f);
    // With tick 10000 and the text "chat", the base of 0.5 shows as 50 before the closing 0.
    EXPECT_EQ(gauge.Values(), c.values) << c.text << " " << c.tickBefore;
  }
}

}  // namespace
