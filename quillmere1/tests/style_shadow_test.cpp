/*
 * Checks that a StyleShadow, which holds paints back and hands them to a control as runs, leaves
 * the control showing exactly what painting every call at once would show. ControlInMemory plays
 * the control: text reads, paints, style queries and showing all go through its shadow. Each
 * flush's runs are checked for order, bounds and what they replace before they are applied to a
 * per-byte list of shown styles. The randomized test compares it with a MemoryStyledSurface
 * through analysis runs, clicks and edits. The other tests pin down hidden paints, edits near a
 * waiting paint, style forgetting and the hand-over of the whole-text style.
 */
#include "style_shadow.h"

#include <random>

#include <gtest/gtest.h>

#include "analyse_text.h"
#include "click_marking.h"
#include "memory_progress_gauge.h"
#include "memory_styled_surface.h"
#include "parameters.h"
#include "text_styles.h"

namespace {

// A rich text control in memory seen through a style shadow, as the editor's surface sees
// the real one: the control shows what it was told to paint, and checks the order in which
// the runs arrive.
class ControlInMemory : public StyledSurface {
 public:
  // Starts with one shown style per byte of the text, all the same.
  ControlInMemory(std::string text, const TextStyle& style)
      : m_controlText(std::move(text)), m_shownStyles(m_controlText.size(), style) {}

  // The shadow gets the control's current text and a reader, so it can read back styles where the
  // text changed; a reported edit costs only the inserted positions.
  std::string GetText() override {
    m_shadow.TakeText(m_controlText, Reader());
    return m_controlText;
  }
  // A paint reaches the control only through Flush: at once while visible, otherwise when
  // Show(true) comes.
  void SetStyle(int from, int to, const TextStyle& style) override {
    m_shadow.Paint(from, to, style);
    if (m_visible) {
      Flush();
    }
  }
  // Answered by the shadow, which may read from the control through the reader.
  TextStyle GetStyle(int position) override { return m_shadow.StyleAt(position, Reader()); }
  // Flushing before m_visible turns true counts those paints as hidden, which is why
  // PaintsWhileShown stays 0 when waiting paint lands on showing.
  void Show(bool show) override {
    if (show) {
      Flush();
    }
    m_visible = show;
  }
  void SetSelection(int, int) override {}

  // The user types or deletes: inserted bytes take `style`. A control that does not report
  // its edits leaves the copy to find them.
  void Edit(std::size_t from, std::size_t removed, const std::string& inserted,
            const TextStyle& style, bool reported) {
    // An unreported edit is not noted to the shadow, which then has to find it when GetText hands
    // over the new text.
    if (reported) {
      m_shadow.NoteEdit(static_cast<int>(from), static_cast<int>(removed),
                        static_cast<int>(inserted.size()));
    }
    // The shown styles follow the text: removed bytes lose their styles and inserted bytes take
    // `style`, keeping one style per byte.
    m_controlText.replace(from, removed, inserted);
    m_shownStyles.erase(m_shownStyles.begin() + static_cast<std::ptrdiff_t>(from),
                        m_shownStyles.begin() + static_cast<std::ptrdiff_t>(from + removed));
    m_shownStyles.insert(m_shownStyles.begin() + static_cast<std::ptrdiff_t>(from), inserted.size(),
                         style);
  }

  const std::vector<TextStyle>& ShownStyles() const { return m_shownStyles; }
  std::size_t StyleCount() const { return m_shadow.StyleCount(); }
  int RunsPainted() const { return m_runsPainted; }
  int Forgettings() const { return m_forgettings; }
  std::size_t StylesKept() const { return m_stylesKept; }
  int PaintsWhileShown() const { return m_paintsWhileShown; }
  int PositionsRead() const { return m_positionsRead; }

 private:
  // The reader captures this object, so it is valid only while the control lives.
  StyleShadow::StyleReader Reader() {
    return [this](int from, int to) { return ReadControlStyles(from, to); };
  }
  void Flush() {
    const StyleShadow::Repaint repaint = m_shadow.Flush(Reader());
    // An empty flush paints nothing and does not count as a paint.
    if (!repaint.runs.empty()) {
      PaintControl(repaint.runs);
    }
    // Styles in use are reported only on some flushes; each report counts as one forgetting.
    if (repaint.stylesInUse) {
      KeepControlStyles(*repaint.stylesInUse);
    }
  }

  std::vector<StyleRun> ReadControlStyles(int from, int to) {
    std::vector<StyleRun> runs;
    // One run per position, so a reader never merges positions; m_positionsRead lets tests check
    // how much the shadow read back.
    for (int i = from; i < to; ++i) {
      runs.push_back({i, i + 1, m_shownStyles[i], {}});
    }
    m_positionsRead += to - from;
    return runs;
  }
  void KeepControlStyles(const std::vector<TextStyle>& inUse) {
    ++m_forgettings;
    // Every style the control still shows must be in the kept list, or the shadow would forget a
    // style that is on screen.
    for (const TextStyle& style : m_shownStyles) {
      ASSERT_NE(std::find(inUse.begin(), inUse.end(), style), inUse.end()) << "a style in use";
    }
    m_stylesKept = inUse.size();
  }
  void PaintControl(const std::vector<StyleRun>& runs) {
    CountPaint();
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const StyleRun& run = runs[i];
      // Each run is non-empty and lies inside the text.
      ASSERT_TRUE(0 <= run.from && run.from < run.to &&
                  static_cast<std::size_t>(run.to) <= m_controlText.size());
      if (i > 0) {
        // Runs come from the end of the text toward its start and never overlap; touching runs
        // must differ in style or in what they replace, or they should have been one run.
        ASSERT_LE(run.to, runs[i - 1].from) << "runs come in descending order, apart";
        if (run.to == runs[i - 1].from) {
          ASSERT_TRUE(run.style != runs[i - 1].style || run.replaced != runs[i - 1].replaced);
        }
      }
      // A run without a replaced style skips the check; the loop condition tests it for each
      // position.
      for (int p = run.from; p < run.to && run.replaced; ++p) {
        ASSERT_EQ(m_shownStyles[p], *run.replaced) << "the run names what it replaces";
      }
      std::fill(m_shownStyles.begin() + run.from, m_shownStyles.begin() + run.to, run.style);
      ++m_runsPainted;
    }
  }
  void CountPaint() { m_paintsWhileShown += m_visible ? 1 : 0; }

  StyleShadow m_shadow;
  std::string m_controlText;
  std::vector<TextStyle> m_shownStyles;
  bool m_visible = true;
  int m_runsPainted = 0;
  int m_forgettings = 0;
  std::size_t m_stylesKept = 0;
  int m_paintsWhileShown = 0;
  int m_positionsRead = 0;
};

// The style every position shows before anything is painted.
const TextStyle kEarlierStyle{{1, 2, 3}, {4, 5, 6}, 20, true, true, true};

// The plain painting: every call applied as it comes, on a copy of what the control shows.
MemoryStyledSurface ReferenceOf(const std::string& text, const std::vector<TextStyle>& styles) {
  MemoryStyledSurface reference(text);
  for (std::size_t i = 0; i < styles.size(); ++i) {
    reference.SetStyle(static_cast<int>(i), static_cast<int>(i + 1), styles[i]);
  }
  return reference;
}

// Random text from repeated words, case variants, high bytes and the words in the forget lists,
// joined by varied gaps.
std::string RandomText(std::mt19937& random, std::size_t words) {
  static const char* const kPieces[] = {"word",  "Words",  "wordy",     "house",     "houses",
                                        "HOUSE", "the",    "them",      "their",     "care",
                                        "cart",  "caring", "\xE9t\xE9", "\xC9t\xE9", "qair",
                                        "ab",    "forget", "forgotten", "x"};
  static const char* const kGaps[] = {" ", " ", " ", ", ", ". ", "\n", "'", "-", "1", "\x96", "  "};
  std::string text;
  for (std::size_t i = 0; i < words; ++i) {
    text += kPieces[random() % std::size(kPieces)];
    text += kGaps[random() % std::size(kGaps)];
  }
  if (!text.empty() && random() % 2 != 0) {
    // With a two-byte gap such as ", " only its last byte goes.
    text.pop_back();  // sometimes a text that ends with a letter
  }
  return text;
}

// Each parameter comes from a small set that includes edge values such as 0 and -1.
Parameters RandomParameters(std::mt19937& random) {
  Parameters p;
  auto pick = [&](std::initializer_list<int> values) {
    // Picks a random element of the list.
    return *(values.begin() + random() % values.size());
  };
  p.m_minLetters = pick({1, 2, 3, 4, 5});
  p.m_intermediateNumber = pick({0, 1, 2, 3, 6});
  p.m_intermediateDistance = pick({-1, 0, 30, 200, 1500});
  p.m_smallDistance = pick({0, 5, 20, 100});
  p.m_sameBeginningActive = pick({0, 1});
  p.m_sameBeginningLetters = pick({2, 3, 4});
  p.m_sameBeginningPercent = pick({0, 50, 80});
  p.m_wordsToForget = pick({0, 1}) != 0 ? "your yours ours them their" : "the word";
  return p;
}

void ExpectSameStyles(ControlInMemory& buffered, MemoryStyledSurface& reference,
                      const std::string& when) {
  // Both the control's shown styles and the shadow's own answers must match the reference at every
  // position.
  ASSERT_EQ(buffered.ShownStyles(), reference.Styles()) << when;
  for (std::size_t i = 0; i < reference.Styles().size(); ++i) {
    ASSERT_EQ(buffered.GetStyle(static_cast<int>(i)), reference.Styles()[i]) << when << " " << i;
  }
}

// Per seed: a run, four clicks, one edit, a click and a run, each compared with the plain
// painting.
TEST(StyleShadow, PaintsWhatThePlainPaintingGives) {
  for (unsigned seed = 0; seed < 300; ++seed) {
    std::mt19937 random(seed);
    const std::string text = RandomText(random, 5 + random() % 60);
    const Parameters p = RandomParameters(random);
    ControlInMemory buffered(text, kEarlierStyle);
    MemoryStyledSurface reference(text, kEarlierStyle);
    MemoryProgressGauge gauge;
    ColumnTexts columns;
    std::string bufferedMark, referenceMark;
    const std::string what = "seed " + std::to_string(seed);

    AnalyseText(buffered, p, gauge, columns);
    AnalyseText(reference, p, gauge, columns);
    ExpectSameStyles(buffered, reference, what + " run");
    for (int click = 0; click < 4; ++click) {
      // The click position may be one past the last byte.
      const int position = static_cast<int>(random() % (text.size() + 1));
      MarkClickedEditorWord(bufferedMark, buffered, position, p, gauge);
      MarkClickedEditorWord(referenceMark, reference, position, p, gauge);
      ExpectSameStyles(buffered, reference, what + " click " + std::to_string(click));
    }

    // The user edits the text; the control is the truth from then on.
    const std::string current = buffered.GetText();
    // The edit starts anywhere, the end included; with 10 bytes and from 4, removed is random() %
    // 7 / 2, so 0 to 3.
    const std::size_t from = random() % (current.size() + 1);
    const std::size_t removed = random() % (current.size() - from + 1) / 2;
    // Every third seed leaves the edit unreported.
    buffered.Edit(from, removed, RandomText(random, random() % 3), MakeNeutralStyle(),
                  seed % 3 != 0);
    const std::string edited = buffered.GetText();
    // After the edit the reference starts from what the control shows.
    MemoryStyledSurface afterEdit = ReferenceOf(edited, buffered.ShownStyles());
    ExpectSameStyles(buffered, afterEdit, what + " edit");
    const int position = static_cast<int>(random() % (edited.size() + 1));
    MarkClickedEditorWord(bufferedMark, buffered, position, p, gauge);
    MarkClickedEditorWord(referenceMark, afterEdit, position, p, gauge);
    ExpectSameStyles(buffered, afterEdit, what + " click after edit");
    AnalyseText(buffered, p, gauge, columns);
    AnalyseText(afterEdit, p, gauge, columns);
    ExpectSameStyles(buffered, afterEdit, what + " run after edit");
  }
}

// Four overlapping paints while hidden, then one show.
TEST(StyleShadow, HiddenPaintReachesTheControlWhenShown) {
  ControlInMemory buffered("one two three", kEarlierStyle);
  ASSERT_EQ(buffered.GetText(), "one two three");
  buffered.Show(false);
  const TextStyle red{{255, 0, 0}, {255, 255, 255}, 8, false, false, false};
  buffered.SetStyle(0, 3, red);
  buffered.SetStyle(4, 7, red);
  buffered.SetStyle(3, 4, red);
  // The neutral paint splits the red stretch [0,7) in two, so three runs reach the control.
  buffered.SetStyle(2, 5, MakeNeutralStyle());
  EXPECT_EQ(buffered.RunsPainted(), 0);
  // While hidden the shadow already answers with the waiting paint.
  EXPECT_EQ(buffered.GetStyle(5), red);
  buffered.Show(true);
  EXPECT_EQ(buffered.RunsPainted(), 3);  // [0,2) red, [2,5) neutral, [5,7) red
  EXPECT_EQ(buffered.PaintsWhileShown(), 0);
  // Position 9 was never painted and keeps the earlier style.
  EXPECT_EQ(buffered.ShownStyles()[9], kEarlierStyle);
}

// Replacing "one " (4 bytes) by "a new " (6 bytes) shifts the waiting red paint on [4,7) by 2, to
// [6,9).
TEST(StyleShadow, ReportedEditKeepsPaintInPlaceAndReadsOnlyTheInsertedText) {
  ControlInMemory buffered("one two three", kEarlierStyle);
  ASSERT_EQ(buffered.GetText(), "one two three");
  const int readAtStart = buffered.PositionsRead();
  buffered.Show(false);
  const TextStyle red{{255, 0, 0}, {255, 255, 255}, 8, false, false, false};
  buffered.SetStyle(4, 7, red);
  buffered.Edit(0, 4, "a new ", MakeNeutralStyle(), true);  // "a new two three"
  ASSERT_EQ(buffered.GetText(), "a new two three");
  // Only the 6 inserted positions are read back from the control.
  EXPECT_EQ(buffered.PositionsRead() - readAtStart, 6);
  EXPECT_EQ(buffered.GetStyle(6), red);
  EXPECT_EQ(buffered.GetStyle(5), MakeNeutralStyle());
  buffered.Show(true);
  // Position 8 is the last red byte; position 9 is the old position 7, never painted.
  EXPECT_EQ(buffered.ShownStyles()[8], red);
  EXPECT_EQ(buffered.ShownStyles()[9], kEarlierStyle);
}

// Edits that touch a waiting paint at its very ends, before or after it: the paint moves with
// its text, and the control gets it on that text only. Text typed right after the paint is
// handed over again with its own style; text typed before it is left alone.
TEST(StyleShadow, WaitingPaintMovesWithItsTextAtAnEditTouchingItsEnds) {
  const TextStyle red{{255, 0, 0}, {255, 255, 255}, 8, false, false, false};
  // Each row: the edit, the text after it, where the red paint must end up and how many runs the
  // flush paints; typing "xy" at 4, for one, moves the paint [4,7) to [6,9).
  const struct {
    std::size_t from;
    std::size_t removed;
    const char* inserted;
    const char* text;
    int paintFrom;
    int paintTo;
    int runs;
  } edits[] = {
      {4, 0, "xy", "one xytwo three", 6, 9, 1},       // typed where the paint starts
      {7, 0, "xy", "one twoxy three", 4, 7, 2},       // typed where it ends
      {2, 2, "xyz", "onxyztwo three", 5, 8, 1},       // replaced up to its start
      {1, 3, "", "otwo three", 1, 4, 1},              // deleted up to its start
      {7, 2, "xyz", "one twoxyzhree", 4, 7, 1},       // replaced from its end
      {0, 0, "new ", "new one two three", 8, 11, 1},  // typed at the start of the text
  };
  for (const auto& edit : edits) {
    ControlInMemory buffered("one two three", kEarlierStyle);
    ASSERT_EQ(buffered.GetText(), "one two three");
    buffered.Show(false);
    buffered.SetStyle(4, 7, red);
    buffered.Edit(edit.from, edit.removed, edit.inserted, MakeNeutralStyle(), true);
    buffered.Show(true);
    ASSERT_EQ(buffered.GetText(), edit.text);
    EXPECT_EQ(buffered.RunsPainted(), edit.runs) << edit.text;
    // Red exactly on the expected stretch, and the shadow agrees with the control at every
    // position.
    for (int i = 0; i < static_cast<int>(buffered.GetText().size()); ++i) {
      EXPECT_EQ(buffered.ShownStyles()[i] == red, i >= edit.paintFrom && i < edit.paintTo)
          << edit.text << " at " << i;
      EXPECT_EQ(buffered.ShownStyles()[i], buffered.GetStyle(i)) << edit.text << " at " << i;
    }
  }
}

// A run, a click and a second run must leave the shadow with as many styles as the first run did.
TEST(StyleShadow, RunsDoNotPileUpStylesFromRunToRun) {
  std::mt19937 random(7);
  ControlInMemory buffered(RandomText(random, 400), kEarlierStyle);
  MemoryProgressGauge gauge;
  ColumnTexts columns;
  std::string marked;
  AnalyseText(buffered, Parameters(), gauge, columns);
  const std::size_t afterFirstRun = buffered.StyleCount();
  MarkClickedEditorWord(marked, buffered, 0, Parameters(), gauge);
  AnalyseText(buffered, Parameters(), gauge, columns);
  EXPECT_EQ(buffered.StyleCount(), afterFirstRun);
  // Over the two runs and the click, flushes reported the styles in use twice.
  EXPECT_EQ(buffered.Forgettings(), 2);
  EXPECT_EQ(buffered.StylesKept(), 1u) << "the neutral style alone, before the painting";
}

// For a control that keeps the whole text's style under all of it: after a paint of the whole
// text, the positions the control styled itself are handed over to be laid with that style,
// and from then on the flush names it as what they show.
TEST(StyleShadow, HandsOverWhatTheControlStyledItselfToLayTheWholeTextStyleOn) {
  using Stretches = std::vector<std::pair<int, int>>;
  // The shadow is used directly here, with a vector standing in for the control's styles.
  const TextStyle neutral = MakeNeutralStyle();
  const TextStyle red{{255, 0, 0}, {255, 255, 255}, 8, false, false, false};
  std::vector<TextStyle> control(10, kEarlierStyle);
  auto read = [&](int from, int to) {
    std::vector<StyleRun> runs;
    for (int i = from; i < to; ++i) {
      runs.push_back({i, i + 1, control[i], {}});
    }
    return runs;
  };
  StyleShadow shadow;
  shadow.TakeText("0123456789", read);
  // Without a paint of the whole text there is nothing to hand over.
  EXPECT_EQ(shadow.TakeAsShowing(neutral, false, read), Stretches{}) << "no whole-text paint";

  // A paint of the whole text followed by a word in red.
  shadow.Paint(0, 10, neutral);
  shadow.Paint(2, 4, red);
  ASSERT_EQ(shadow.WholeTextPaint(), neutral);
  // The whole text is handed over as showing neutral, so the flush only has to paint [2,4) red,
  // naming neutral as what it replaces.
  EXPECT_EQ(shadow.TakeAsShowing(neutral, false, read), (Stretches{{0, 10}}));
  StyleShadow::Repaint repaint = shadow.Flush(read);
  ASSERT_EQ(repaint.runs.size(), 1u);
  EXPECT_EQ(repaint.runs[0].from, 2);
  EXPECT_EQ(repaint.runs[0].to, 4);
  EXPECT_EQ(repaint.runs[0].replaced, neutral);
  // The flush clears the whole-text paint.
  EXPECT_FALSE(shadow.WholeTextPaint());

  // The user types two characters: only they are the control's own.
  shadow.NoteEdit(6, 0, 2);
  control.insert(control.begin() + 6, 2, kEarlierStyle);
  shadow.TakeText("012345ab6789", read);
  shadow.Paint(0, 12, neutral);
  // Only the two typed positions are the control's own and get handed over.
  EXPECT_EQ(shadow.TakeAsShowing(neutral, false, read), (Stretches{{6, 8}}));
  repaint = shadow.Flush(read);
  ASSERT_EQ(repaint.runs.size(), 1u) << "the red word goes back; the typed ones are laid";
  EXPECT_EQ(repaint.runs[0].from, 2);
  // The new neutral paint covers the red word, so the single run puts [2,4) back, replacing red.
  EXPECT_EQ(repaint.runs[0].replaced, red);

  // A new style for the whole text is laid everywhere.
  shadow.Paint(0, 12, red);
  // With the last argument true the whole text is handed over as red, so the flush has nothing
  // left to paint.
  EXPECT_EQ(shadow.TakeAsShowing(red, true, read), (Stretches{{0, 12}}));
  EXPECT_TRUE(shadow.Flush(read).runs.empty());
  EXPECT_EQ(shadow.StyleAt(7, read), red);
}

}  // namespace
