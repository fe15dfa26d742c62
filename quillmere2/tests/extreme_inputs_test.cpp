// The second edition's run and clicks at the edges of what they can be given: the longest
// and shortest words, a very long text, every option at the ends of its range.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "cp1252.h"
#include "memory_progress_gauge.h"
#include "process_text.h"
#include "reliability_testing.h"
#include "word_selection.h"

namespace {

using Paint = MemoryTextSurface::Paint;

int PaintsIn(const MemoryTextSurface& editor, Rgb colour) {
  int count = 0;
  for (const Paint& paint : editor.Paints()) {
    count += paint.colour == colour;
  }
  return count;
}

TEST(ExtremeInputs, DistantRingThatClosesAgainMarksEveryStartItHolds) {
  Configuration config = DefaultOptions();
  config.m_closeActive = 0;
  config.m_distantNb = 3;
  config.m_distantDistance = 100;
  // Closes at 20 and stays closed at 30; open at 500 and 510; closes again at 520.
  MemoryTextSurface editor(AtStarts("maison", {0, 10, 20, 30, 500, 510, 520, 1000}));
  MemoryProgressGauge gauge;
  std::string lastWord, topList;
  ProcessText(config, gauge, lastWord, editor, topList);
  const std::string colours = ColourMap(editor);
  for (int start : {0, 10, 20, 30, 500, 510, 520}) {
    EXPECT_EQ(colours.substr(static_cast<std::size_t>(start), 6), "DDDDDD") << start;
  }
  EXPECT_EQ(colours.substr(1000), "......");
}

// Each occurrence closes the ring of every form it is similar to, and every later one does it
// again: one paint per start and pass keeps that from growing with the square of the text.
TEST(ExtremeInputs, EachRepetitionStartIsPaintedOncePerPass) {
  std::string text;
  const int words = 300;
  for (int i = 0; i < words; ++i) {
    text += "ab";
    text += static_cast<char>('a' + i % 26);
    text += static_cast<char>('a' + i / 26);
    text += ' ';
  }
  MemoryTextSurface editor(text);
  MemoryProgressGauge gauge;
  std::string lastWord, topList;
  ProcessText(LoosestOptions(), gauge, lastWord, editor, topList);
  EXPECT_LE(PaintsIn(editor, HighlightScheme::Distant), words);
  EXPECT_LE(PaintsIn(editor, HighlightScheme::Close), words);
  EXPECT_EQ(ColourMap(editor).substr(0, 10), "CCCC.CCCC.");
}

void ExpectPaintsInside(const MemoryTextSurface& surface) {
  const int length = static_cast<int>(surface.Backgrounds().size());
  for (const Paint& paint : surface.Paints()) {
    ASSERT_TRUE(0 <= paint.from && paint.from <= paint.to && paint.to <= length)
        << "[" << paint.from << ", " << paint.to << ") of " << length;
  }
}

// A run, a hidden word and a selection, on the same editor and top list.
struct Session {
  explicit Session(std::string text, Configuration options = DefaultOptions())
      : editor(std::move(text)), config(std::move(options)) {}

  void Process() {
    ProcessText(config, gauge, lastWord, editor, topListText);
    topList.SetText(topListText);
  }
  void Hide(const std::string& word) { ToggleHiddenWord(word, config, gauge, editor); }
  void Select(const std::string& word) {
    SelectWord(lastWord, editor, topList, true, word, config, gauge);
  }

  MemoryTextSurface editor;
  MemoryTextSurface topList;
  Configuration config;
  MemoryProgressGauge gauge;
  std::string lastWord;
  std::string topListText;
};

// Marking judges and paints a word by its last 50 bytes; the hidden pass and marking read a
// word's colour at its second byte, which for a word of one byte is the blank after it.
TEST(ExtremeInputs, WordsOfEveryLength) {
  for (const int length : {1, 49, 50, 51, 999, 1000, 100000}) {
    const std::string word(static_cast<std::size_t>(length), 'a');
    Configuration config = DefaultOptions();
    config.m_skipActive = 0;
    config.m_closeDistance = 999999;
    Session session(word + " " + word, config);
    const auto twice = [](const std::string& map) { return map + "." + map; };
    const std::size_t tail = static_cast<std::size_t>(std::min(length, 50));

    session.Process();
    EXPECT_EQ(ColourMap(session.editor), twice(std::string(word.size(), 'C'))) << length;
    EXPECT_EQ(session.topListText, "  2 : " + word + "\n") << length;
    session.Hide(word);
    const char hidden = length == 1 ? 'C' : 'c';
    EXPECT_EQ(ColourMap(session.editor), twice(std::string(word.size(), hidden))) << length;
    session.Select(word);
    const char marked = length == 1 ? '0' : '1';
    EXPECT_EQ(ColourMap(session.editor),
              twice(std::string(word.size() - tail, hidden) + std::string(tail, marked)))
        << length;
    EXPECT_EQ(TopListMap(session.topList),
              std::string(6 + word.size() - tail, '-') + std::string(tail, '#') + "-")
        << length;
    ExpectPaintsInside(session.editor);
    ExpectPaintsInside(session.topList);
    EXPECT_EQ(session.gauge.Values().back(), 0);
  }
}

// 'maison' at 0 and 15, 'maisons' at 7: with the defaults all three are close repetitions of
// 'maison', and the second 'maison' also of 'maisons'.
TEST(ExtremeInputs, OptionsAtTheEndsOfTheirRanges) {
  const std::string text = "maison maisons maison";
  const std::string allClose = "CCCCCC.CCCCCCC.CCCCCC";
  const std::string white(text.size(), '.');
  const std::string grouped = "  3 : maison\n       maisons\n";
  struct Case {
    const char* name;
    void (*adjust)(Configuration&);
    std::string colours;
    std::string topList;
  } cases[] = {
      {"close distance 1", [](Configuration& c) { c.m_closeDistance = 1; }, white, grouped},
      {"close distance 999999", [](Configuration& c) { c.m_closeDistance = 999999; }, allClose,
       grouped},
      {"distant count 2 within 999999",
       [](Configuration& c) {
         c.m_closeActive = 0;
         c.m_distantNb = 2;
         c.m_distantDistance = 999999;
       },
       "DDDDDD.DDDDDDD.DDDDDD", grouped},
      {"distant count 2 within 1",
       [](Configuration& c) {
         c.m_closeActive = 0;
         c.m_distantNb = 2;
         c.m_distantDistance = 1;
       },
       white, grouped},
      {"distant count 99", [](Configuration& c) { c.m_distantNb = 99; }, allClose, grouped},
      {"similar from 0 letters and 0 percent",
       [](Configuration& c) {
         c.m_sameNbLetters = 0;
         c.m_samePercent = 0;
       },
       allClose, grouped},
      {"similar above 100 percent", [](Configuration& c) { c.m_samePercent = 100; }, white,
       "  0 : maison\n  0 : maisons\n"},
      {"similar from 999999 letters", [](Configuration& c) { c.m_sameNbLetters = 999999; },
       "CCCCCC.........CCCCCC", "  2 : maison\n  1 : maisons\n"},
      {"skip below 999999 letters", [](Configuration& c) { c.m_skipNbLettersMin = 999999; }, white,
       ""},
      {"skip above 1 letter", [](Configuration& c) { c.m_skipNbLettersMax = 1; }, white, ""},
      {"skip below 1 and above 999999",
       [](Configuration& c) {
         c.m_skipNbLettersMin = 1;
         c.m_skipNbLettersMax = 999999;
       },
       allClose, grouped},
      {"search 1 to 999999 letters",
       [](Configuration& c) {
         c.m_closeActive = 0;
         c.m_wordsActive = 1;
         c.m_wordsLetterMin = 1;
         c.m_wordsLetterMax = 999999;
       },
       "SSSSSS.SSSSSSS.SSSSSS", grouped},
      {"search 999999 letters",
       [](Configuration& c) {
         c.m_closeActive = 0;
         c.m_wordsActive = 1;
         c.m_wordsLetterMin = 999999;
         c.m_wordsLetterMax = 999999;
       },
       white, grouped},
  };
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    c.adjust(config);
    Session session(text, config);
    session.Process();
    EXPECT_EQ(ColourMap(session.editor), c.colours) << c.name;
    EXPECT_EQ(session.topListText, c.topList) << c.name;
  }
}

// What the bridge makes of a NUL and of characters without a Windows-1252 byte keeps every
// character at its position.
TEST(ExtremeInputs, PastedNulAndForeignCharactersKeepTheirPositions) {
  std::wstring pasted = L"maison";
  pasted += L'\0';
  pasted += L"maison \x4E2D\U0001F600 maison";
  const std::string bytes = cp1252::ToBytes(wxString(pasted));
  ASSERT_EQ(bytes.size(), pasted.size());
  Session session(bytes);
  session.Process();
  EXPECT_EQ(ColourMap(session.editor), "CCCCCC.CCCCCC....CCCCCC");
  EXPECT_EQ(session.topListText, "  3 : maison\n");
}

// 20 MiB: positions far beyond every distance, a gauge that must stay within its range.
TEST(ExtremeInputs, TwentyMegabyteText) {
  const int length = 20 << 20;
  const std::vector<int> starts = {0, 10'000'000, length - 6};
  Configuration config = DefaultOptions();
  config.m_closeDistance = 999999;
  config.m_distantNb = 2;
  config.m_distantDistance = 999999;
  Session session(AtStarts("maison", starts), config);
  ASSERT_EQ(session.editor.GetText().size(), static_cast<std::size_t>(length));

  session.Process();
  EXPECT_EQ(session.topListText, "  3 : maison\n");
  session.Select("maison");
  for (int start : starts) {
    for (int p = start; p < start + 6; ++p) {
      ASSERT_EQ(session.editor.GetBackground(p), HighlightScheme::MarkedNone) << p;
    }
  }
  EXPECT_EQ(session.editor.GetBackground(starts[1] - 1), HighlightScheme::White);
  for (int value : session.gauge.Values()) {
    ASSERT_TRUE(0 <= value && value <= 100) << value;
  }
  ExpectPaintsInside(session.editor);
}

}  // namespace
