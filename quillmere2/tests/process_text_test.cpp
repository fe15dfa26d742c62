/*
 * Runs the whole analysis on in-memory editors and checks the colour map, top list, editor state
 * and gauge values it leaves. In the maps 'C' is close, 'D' distant, 'P' phrase and 'S' searched,
 * lower case is grey and '.' is white. Each top-list headline is a right-aligned count, " : " and
 * the form, with its similar forms indented below it. Gauge values depend on the shared progress
 * counter, which the gauge test sets before each run.
 */
#include "process_text.h"

#include <functional>

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "memory_progress_gauge.h"
#include "progress.h"

namespace {

struct RunResult {
  std::string colours;
  std::string topList;
};

// Returns the colour map and top list of one run, on a fresh editor and gauge, with an empty
// selected word.
RunResult Analyse(const std::string& text, const Configuration& config) {
  MemoryTextSurface editor(text);
  MemoryProgressGauge gauge;
  std::string lastWord;
  RunResult result;
  ProcessText(config, gauge, lastWord, editor, result.topList);
  result.colours = ColourMap(editor);
  return result;
}

// The word at the starts 0, spacing, 2 x spacing..., with blanks between.
std::string Repeated(const std::string& word, int count, int spacing) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Pads with blanks up to the next start. With spacing 10 and "maison", bytes 6 to 9 are blanks
    // and the next word starts at 10. A spacing below the word's length makes resize shrink the
    // text, cutting the previous word short.
    text.resize(static_cast<std::size_t>(i * spacing), ' ');
    text += word;
  }
  return text;
}

using Adjust = std::function<void(Configuration&)>;

void Defaults(Configuration&) {}
void NoSimilarWords(Configuration& c) { c.m_sameActive = 0; }
void PhraseLeChat(Configuration& c) {
  c.m_phrasesActive = 1;
  c.m_phrasesList = {"le chat"};
}

// Forms with equal counts come out in byte order, as "chante" before "maison" shows. The 0xFF
// literals are split so the 'a' after them is not read into the hex escape.
TEST(ProcessText, FindingsAndTopList) {
  struct Case {
    const char* name;
    std::string text;
    Adjust adjust;
    std::string colours;
    std::string topList;
  } cases[] = {
      {"short words skipped", "Une maison. Une maison.", Defaults, "....CCCCCC......CCCCCC.",
       "  2 : maison\n"},
      {"text ends inside a word", "maison maison", Defaults, "CCCCCC.CCCCCC", "  2 : maison\n"},
      {"capitals folded", "Maison MAISON", Defaults, "CCCCCC.CCCCCC", "  2 : maison\n"},
      {"similar forms", "chante chanter", Defaults, "CCCCCC.CCCCCCC",
       "  2 : chante\n       chanter\n"},
      {"similar words off", "chante chanter", NoSimilarWords, "..............",
       "  1 : chante\n  1 : chanter\n"},
      {"no word similar to itself", "maison maison chante",
       [](Configuration& c) { c.m_samePercent = 100; }, "....................",
       "  0 : chante\n  0 : maison\n"},
      // Forms that continue their first two bytes with 0xFF are credited like any other.
      {"third byte 0xFF",
       "pe\xFF"
       "a pe\xFF"
       "a",
       Defaults, "CCCC.CCCC",
       "  2 : pe\xFF"
       "a\n"},
      {"third byte 0xFF, two-letter beginning",
       "pe\xFF"
       "a pe\xFF"
       "ar",
       [](Configuration& c) { c.m_sameNbLetters = 2; }, "CCCC.CCCCC",
       "  2 : pe\xFF"
       "a\n       pe\xFF"
       "ar\n"},
      {"phrase across punctuation", "le, chat", PhraseLeChat, "PPPPPPPP", "  1 : chat\n"},
      {"phrase without blank", "lechat", PhraseLeChat, "PPPPPP", "  1 : lechat\n"},
      {"phrase inside a word", "table chat", PhraseLeChat, "...PPPPPPP",
       "  1 : chat\n  1 : table\n"},
      {"phrase with a word between", "le gros chat", PhraseLeChat, "............",
       "  1 : chat\n  1 : gros\n"},
      {"skipped word still searched", "said said",
       [](Configuration& c) {
         // The skip list keeps the word out of the top list, which stays empty, but the
         // searched-word pass still paints it.
         c.m_wordsActive = 1;
         c.m_skipWords.push_back("said");
       },
       "SSSS.SSSS", ""},
      {"length range upside down", "chat maison",
       [](Configuration& c) {
         // A minimum above the maximum matches no length, so neither word is painted.
         c.m_wordsActive = 1;
         c.m_wordsLetterMin = 5;
         c.m_wordsLetterMax = 3;
       },
       "...........", "  1 : chat\n  1 : maison\n"},
      {"length range", "chat maison",
       [](Configuration& c) {
         // Only "chat", four letters, lies in 3 to 5; "maison" has six.
         c.m_wordsActive = 1;
         c.m_wordsLetterMin = 3;
         c.m_wordsLetterMax = 5;
       },
       "SSSS.......", "  1 : chat\n  1 : maison\n"},
      {"word part", "relation", [](Configuration& c) { c.m_wordsActive = 1; }, "SSSSSSSS",
       "  1 : relation\n"},
      {"later kinds paint over earlier ones", "maison maison",
       [](Configuration& c) {
         // The phrase "on ma" spans bytes 4 to 8, but the close pass paints later and covers the
         // word bytes, so 'P' is left only on the blank.
         c.m_wordsActive = 1;
         c.m_wordsList = {"maison"};
         c.m_phrasesActive = 1;
         c.m_phrasesList = {"on ma"};
       },
       "CCCCCCPCCCCCC", "  2 : maison\n"},
      {"line longer than a thousand bytes", std::string(1200, 'a') + " " + std::string(1200, 'a'),
       [](Configuration& c) {
         // These let a 1200-letter word be counted and let two starts 1201 bytes apart count as
         // close.
         c.m_skipNbLettersMax = 999999;
         c.m_closeDistance = 999999;
       },
       std::string(1200, 'C') + "." + std::string(1200, 'C'),
       "  2 : " + std::string(1200, 'a') + "\n"},
      {"empty text", "", Defaults, "", ""},
  };
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    c.adjust(config);
    const RunResult result = Analyse(c.text, config);
    EXPECT_EQ(result.colours, c.colours) << c.name;
    EXPECT_EQ(result.topList, c.topList) << c.name;
  }
}

// Two occurrences 99 apart are close and 100 apart are not. With six at spacing 299, the sixth
// lies 1495 bytes after the first, under 1500; at spacing 300 it lies 1500 after and nothing is
// distant. Five at spacing 100 are neither close nor distant.
TEST(ProcessText, RepetitionDistancesAreStrict) {
  struct Case {
    int count;
    int spacing;
    char expected;
  } cases[] = {
      {2, 99, 'C'},  {2, 100, '.'},  // close: start to start under m_closeDistance
      {6, 299, 'D'}, {6, 300, '.'},  // distant: the sixth under 1500 bytes after the first
      {5, 100, '.'},
  };
  for (const Case& c : cases) {
    const RunResult result = Analyse(Repeated("maison", c.count, c.spacing), DefaultOptions());
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(result.colours.substr(static_cast<std::size_t>(i * c.spacing), 6),
                std::string(6, c.expected))
          << c.count << " x " << c.spacing << ", occurrence " << i;
    }
  }
}

// Six occurrences 200 apart span 1000 bytes. Each of the six words must get exactly one distant
// paint, in text order, covering its six bytes.
TEST(ProcessText, DistantRingIsPaintedOnceWhenItCloses) {
  const std::string text = Repeated("maison", 6, 200);
  MemoryTextSurface editor(text);
  MemoryProgressGauge gauge;
  std::string lastWord, topList;
  ProcessText(DefaultOptions(), gauge, lastWord, editor, topList);
  std::vector<MemoryTextSurface::Paint> distant;
  for (const MemoryTextSurface::Paint& paint : editor.Paints()) {
    if (paint.colour == HighlightScheme::Distant) {
      distant.push_back(paint);
    }
  }
  ASSERT_EQ(distant.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(distant[static_cast<std::size_t>(i)].from, i * 200);
    EXPECT_EQ(distant[static_cast<std::size_t>(i)].to, i * 200 + 6);
  }
}

// The run must clear the selected word, leave the editor shown and its scroll position unchanged,
// and first paint the whole text white. It must make no paint while shown and leave the gauge at
// 0.
TEST(ProcessText, RepaintsQuietlyAndForgetsTheSelectedWord) {
  MemoryTextSurface editor("maison maison");
  editor.SetScrollPos(42);
  MemoryProgressGauge gauge;
  std::string lastWord = "chat";
  std::string topList = "stale";
  ProcessText(DefaultOptions(), gauge, lastWord, editor, topList);
  EXPECT_TRUE(lastWord.empty());
  EXPECT_TRUE(editor.IsShown());
  EXPECT_EQ(editor.GetScrollPos(), 42);
  ASSERT_FALSE(editor.Paints().empty());
  EXPECT_EQ(editor.Paints().front(),
            (MemoryTextSurface::Paint{0, 13, HighlightScheme::White, false}));
  for (const MemoryTextSurface::Paint& paint : editor.Paints()) {
    EXPECT_FALSE(paint.whileShown);
  }
  EXPECT_EQ(gauge.Values().back(), 0);
}

// With no text the run still paints white over the empty range and clears the top list and the
// selected word. The gauge shows only its final 0.
TEST(ProcessText, EmptyTextOnlyPaintsWhiteOverNothing) {
  MemoryTextSurface editor;
  MemoryProgressGauge gauge;
  std::string lastWord = "chat";
  std::string topList = "stale";
  ProcessText(DefaultOptions(), gauge, lastWord, editor, topList);
  EXPECT_EQ(editor.Paints(),
            (std::vector<MemoryTextSurface::Paint>{{0, 0, HighlightScheme::White, false}}));
  EXPECT_EQ(topList, "");
  EXPECT_EQ(lastWord, "");
  EXPECT_EQ(gauge.Values(), std::vector<int>{0});
}

TEST(ProcessText, GreysHiddenWords) {
  Configuration config = DefaultOptions();
  config.m_hiddenWords = {"maison"};
  EXPECT_EQ(Analyse("maison maison", config).colours, "cccccc.cccccc");
}

// Words with distinct first bytes: similar to each other only when the first byte is shared,
// never credited by each other, each counted once.
TEST(ProcessText, TopListHoldsAtMost101Headlines) {
  // Collects up to 102 lower-case word bytes. Capitals are left out because they fold to lower
  // case and would merge with those words.
  std::string firstBytes;
  for (int c = 0; c < 256 && firstBytes.size() < 102; ++c) {
    const bool capital = c >= 'A' && c <= 'Z';
    if (IsWordChar(static_cast<unsigned char>(c)) && !capital) {
      firstBytes += static_cast<char>(c);
    }
  }
  std::string text;
  for (char first : firstBytes) {
    text += std::string(1, first) + "xyz ";
  }
  // Similar to the 101st headline and after it in the ranking.
  text += std::string(1, firstBytes[100]) + "zzz";
  Configuration config = DefaultOptions();
  config.m_skipActive = 0;
  config.m_sameNbLetters = 0;
  config.m_samePercent = 0;
  const RunResult result = Analyse(text, config);

  // The list stops right after its 101st headline, before that headline's similar forms. So
  // neither the "zzz" word nor the 102nd "xyz" word appears.
  std::string expected;
  for (std::size_t i = 0; i < 101; ++i) {
    expected += "  1 : " + std::string(1, firstBytes[i]) + "xyz\n";
  }
  EXPECT_EQ(result.topList, expected);
}

// Each counter value puts exactly one step, inside the pass named, on a multiple of its period.
// For the scan, "maison" takes ticks 1997 to 2002; tick 2000 falls on byte 3, fraction 3 × 0.5 / 6
// = 0.25, shown as 25. For the close case, 13 scan steps use ticks 87 to 99, and the first close
// paint takes tick 100 at 0.8. From tick 1, no step reaches a multiple, so only the final 0
// remains.
TEST(ProcessText, GaugeValuesOfEachPass) {
  struct Case {
    const char* name;
    std::string text;
    Adjust adjust;
    int tickBefore;
    std::vector<int> values;
  } cases[] = {
      {"scan", "maison", NoSimilarWords, 1997, {25, 0}},
      {"phrase pass",
       "maison",
       [](Configuration& c) {
         c.m_phrasesActive = 1;
         c.m_phrasesList = {"maison"};
       },
       94,
       {50, 0}},
      {"searched-word pass", "said", [](Configuration& c) { c.m_wordsActive = 1; }, 96, {60, 0}},
      {"distant pass",
       Repeated("maison", 6, 10),
       [](Configuration& c) { c.m_closeActive = 0; },
       44,
       {69, 0}},
      {"close pass", "maison maison", Defaults, 87, {80, 0}},
      {"hidden pass", "maison", Defaults, 1994, {89, 0}},
      {"no step on a period", "maison", Defaults, 1, {0}},
  };
  for (const Case& c : cases) {
    Configuration config = DefaultOptions();
    c.adjust(config);
    MemoryTextSurface editor(c.text);
    MemoryProgressGauge gauge;
    std::string lastWord, topList;
    SetProgressTick(c.tickBefore);
    ProcessText(config, gauge, lastWord, editor, topList);
    EXPECT_EQ(gauge.Values(), c.values) << c.name;
  }
}

}  // namespace
