/*
 * Checks the hidden pass, which greys or restores the kind colours of words that match the hidden
 * list. Each case paints a starting colour map on an in-memory editor, runs ProcessHidden with the
 * case's similarity settings, and compares the map it leaves. In these maps an upper-case letter
 * is a kind colour and the same letter in lower case is its grey. A '.' or a digit is left as it
 * stands.
 */
#include "hidden_pass.h"

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "memory_progress_gauge.h"

namespace {

// A word is judged by the colour of its second byte. In ".CCCC.C....", the first word is greyed
// whole to "ccccc", and the second, whose second byte is '.', is left alone. A one-byte word is
// judged by the byte after it, so one before white or at the end of the text stays as it is.
TEST(ProcessHidden, SwitchesKindColoursAndTheirGrey) {
  const std::string longWord(60, 'a');
  struct Case {
    const char* name;
    std::string text;
    std::string before;
    WordList hidden;
    int sameActive;
    int samePercent;
    std::string after;
  } cases[] = {
      {"similar forms hidden", "house houses", "CCCCC.DDDDDD", {"house"}, 1, 50, "ccccc.dddddd"},
      {"only the word itself", "house houses", "CCCCC.DDDDDD", {"house"}, 0, 50, "ccccc.DDDDDD"},
      {"entry removed", "house", "ccccc", {}, 1, 50, "CCCCC"},
      {"another entry still matches", "houses", "dddddd", {"housed"}, 1, 50, "dddddd"},
      {"marked words untouched", "house house", "11111.00000", {"house"}, 1, 50, "11111.00000"},
      {"white words untouched", "house", ".....", {"house"}, 1, 50, "....."},
      {"judged by the second byte", "house house", ".CCCC.C....", {"house"}, 1, 50, "ccccc.C...."},
      {"one-byte word judged by the byte after", "a b", "CC.", {"a", "b"}, 1, 50, "cC."},
      {"one-byte word before white", "a b", "C..", {"a"}, 1, 50, "C.."},
      {"one-byte word ending the text", "x a", "..C", {"a"}, 1, 50, "..C"},
      {"long word greyed whole",
       longWord,
       std::string(60, 'D'),
       {longWord},
       1,
       50,
       std::string(60, 'd')},
      {"no word similar to itself", "house", "CCCCC", {"house"}, 1, 100, "CCCCC"},
  };
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    config.m_hiddenWords = c.hidden;
    config.m_sameActive = c.sameActive;
    config.m_samePercent = c.samePercent;
    MemoryTextSurface editor(c.text);
    PaintColourMap(editor, c.before);
    MemoryProgressGauge gauge;
    ProcessHidden(c.text, gauge, editor, config);
    EXPECT_EQ(ColourMap(editor), c.after) << c.name;
  }
}

// With no colour painted beforehand, the pass makes no paint call at all.
TEST(ProcessHidden, PaintsNothingOnAnUncolouredText) {
  Configuration config = DefaultOptions();
  config.m_hiddenWords = {"house"};
  MemoryTextSurface editor("house houses");
  MemoryProgressGauge gauge;
  ProcessHidden("house houses", gauge, editor, config);
  EXPECT_TRUE(editor.Paints().empty());
}

}  // namespace
