/*
 * Runs the same generated text, selections and hidden-word toggles on two surfaces and requires
 * identical colours after every step. One surface paints directly; DeferredSurface paints into a
 * ColourShadow and copies only flushed ranges into its control vector. While DeferredSurface is
 * shown, each paint flushes at once; while hidden, paints accumulate until Show(true) flushes
 * them. Both the flushed control and the shadow's own colours must match the direct surface.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "colour_shadow.h"
#include "generated_runs.h"
#include "memory_progress_gauge.h"
#include "memory_text_surface.h"
#include "process_text.h"
#include "word_selection.h"

namespace {

// The editor as the program drives it: a copy of the colours that takes the paints, and a
// control that receives only the flushed ranges, when it is shown again or while it is shown.
class DeferredSurface : public TextSurface {
 public:
  // The control starts with one default colour per byte of text, and the shadow is sized to match.
  explicit DeferredSurface(std::string text) : m_text(std::move(text)), m_control(m_text.size()) {
    m_colours.Reset(static_cast<int>(m_text.size()));
  }
  const std::vector<Rgb>& ControlColours() const { return m_control; }

  std::string GetText() override { return m_text; }
  void PaintBackground(int from, int to, Rgb colour) override {
    m_colours.Paint(from, to, colour);
    // Only a shown surface passes each paint on; a hidden one keeps it in the shadow for the next
    // Show(true).
    if (m_shown) {
      Flush();
    }
  }
  Rgb GetBackground(int position) override { return m_colours.ColourAt(position); }
  int GetScrollPos() override { return 0; }
  void SetScrollPos(int) override {}
  void Show(bool show) override {
    // Flushing happens before m_shown changes, so showing a hidden surface delivers every paint
    // held back while it was hidden.
    if (show) {
      Flush();
    }
    m_shown = show;
  }
  bool IsShown() override { return m_shown; }
  void SetSelection(int, int) override {}

 private:
  void Flush() {
    // The callback's fourth colour is unused; each flushed range [from, to) is filled in the
    // control with its new colour.
    m_colours.Flush([this](int from, int to, Rgb colour, Rgb) {
      std::fill(m_control.begin() + from, m_control.begin() + to, colour);
    });
  }

  std::string m_text;
  ColourShadow m_colours;
  std::vector<Rgb> m_control;
  bool m_shown = true;
};

// The parameter is the seed, so each instance replays one fixed text, option set and action
// sequence.
class DeferredPaintingEquivalence : public ::testing::TestWithParam<unsigned> {};

// A run, selections and hidden-list edits painted through the copy end, character by
// character, with the colours of the same actions painted step by step.
TEST_P(DeferredPaintingEquivalence, ActionsEndWithThePlainPaintingColours) {
  std::mt19937 random(GetParam());
  const std::string text = GenerateRunText(random, 600);
  Configuration config = GenerateRunOptions(random);
  // Each surface gets its own copy of the options, because hidden-list edits change the
  // configuration they are given.
  Configuration plainConfig = config;
  DeferredSurface deferred(text);
  MemoryTextSurface plain(text);
  MemoryTextSurface topList, plainTopList;
  MemoryProgressGauge gauge;
  std::string lastWord, plainLastWord, topListText, plainTopListText;

  // A high-byte word and a one-letter word sit among ordinary ones, so clicks also reach words the
  // run may treat apart.
  static const std::vector<std::string> clicked = {"maison", "chat", "chanter",
                                                   "ab\xff", "y",    "jardin"};
  // Compares each position twice, against the colour the control received and the colour the
  // shadow holds. A failing ASSERT_EQ ends only this lambda call.
  auto expectSameColours = [&](const char* after) {
    for (std::size_t p = 0; p < text.size(); ++p) {
      ASSERT_EQ(plain.Backgrounds()[p], deferred.ControlColours()[p])
          << after << ", position " << p;
      ASSERT_EQ(plain.Backgrounds()[p], deferred.GetBackground(static_cast<int>(p)))
          << after << ", position " << p;
    }
  };

  ProcessText(config, gauge, lastWord, deferred, topListText);
  ProcessText(plainConfig, gauge, plainLastWord, plain, plainTopListText);
  expectSameColours("the run");
  topList.SetText(topListText);
  plainTopList.SetText(plainTopListText);
  // Every action uses the same word and kind on both sides, drawn from the one generator, so the
  // sequence depends only on the seed.
  for (int action = 0; action < 6; ++action) {
    const std::string& word = clicked[random() % clicked.size()];
    if (random() % 2 == 0) {
      SelectWord(lastWord, deferred, topList, true, word, config, gauge);
      SelectWord(plainLastWord, plain, plainTopList, true, word, plainConfig, gauge);
      expectSameColours("a selection");
    } else {
      ToggleHiddenWord(word, config, gauge, deferred);
      ToggleHiddenWord(word, plainConfig, gauge, plain);
      expectSameColours("a hidden-list edit");
    }
  }
}

// Seeds 1 to 200, since the range excludes its end.
INSTANTIATE_TEST_SUITE_P(GeneratedTexts, DeferredPaintingEquivalence, ::testing::Range(1u, 201u));

}  // namespace
