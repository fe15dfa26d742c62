#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "colour_shadow.h"
#include "config_file.h"
#include "configuration.h"
#include "memory_text_surface.h"
#include "process_text.h"
#include "word_selection.h"

namespace {

// The editor as the program drives it: a copy of the colours that takes the paints, and a
// control that receives only the flushed ranges, when it is shown again or while it is shown.
class DeferredSurface : public TextSurface {
 public:
  explicit DeferredSurface(std::string text) : m_text(std::move(text)), m_control(m_text.size()) {
    m_colours.Reset(static_cast<int>(m_text.size()));
  }
  const std::vector<Rgb>& ControlColours() const { return m_control; }

  std::string GetText() override { return m_text; }
  void PaintBackground(int from, int to, Rgb colour) override {
    m_colours.Paint(from, to, colour);
    if (m_shown) Flush();
  }
  Rgb GetBackground(int position) override { return m_colours.ColourAt(position); }
  int GetScrollPos() override { return 0; }
  void SetScrollPos(int) override {}
  void Show(bool show) override {
    if (show) Flush();
    m_shown = show;
  }
  bool IsShown() override { return m_shown; }
  void SetSelection(int, int) override {}

 private:
  void Flush() {
    m_colours.Flush([this](int from, int to, Rgb colour) {
      std::fill(m_control.begin() + from, m_control.begin() + to, colour);
    });
  }

  std::string m_text;
  ColourShadow m_colours;
  std::vector<Rgb> m_control;
  bool m_shown = true;
};

// Prose from a small vocabulary: similar forms, capitals, accents, a third byte 0xFF, digits,
// words over 50 bytes and one-byte words, so that every kind of finding and colour occurs.
std::string GenerateText(std::mt19937& random) {
  static const std::vector<std::string> vocabulary = {
      "maison", "maisons", "Maison", "chat", "chats", "chante", "chanter", "le", "la", "une", "y",
      "table", "jardin", "jardinier", "soleil", "\xe9t\xe9", "for\xeat", "ab\xff" "cd", "ab\xff",
      "said", "told", "capable", "nation", "abc12", std::string(60, 'w'), "they", "I"};
  static const std::vector<std::string> separators = {" ", " ", " ", ", ", ". ", "\n", " - ", "; ", "\r\n"};
  const int words = std::uniform_int_distribution<int>(0, 600)(random);
  std::string text;
  for (int i = 0; i < words; ++i) {
    text += vocabulary[random() % vocabulary.size()];
    if (i + 1 < words || random() % 2 == 0) text += separators[random() % separators.size()];
  }
  return text;
}

Configuration GenerateOptions(std::mt19937& random) {
  Configuration config;
  SetDefaultConfiguration(config);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  config.m_skipActive = pick(0, 1);
  config.m_skipNbLettersMin = pick(1, 6);
  config.m_skipNbLettersMax = pick(1, 99);
  config.m_sameActive = pick(0, 1);
  config.m_sameNbLetters = pick(0, 7);
  config.m_samePercent = pick(0, 100);
  config.m_closeActive = pick(0, 1);
  config.m_closeDistance = pick(1, 400);
  config.m_distantActive = pick(0, 1);
  config.m_distantNb = pick(2, 12);
  config.m_distantDistance = pick(1, 4000);
  config.m_wordsActive = pick(0, 1);
  config.m_wordsLetterMin = pick(1, 10);
  config.m_wordsLetterMax = pick(1, 10);
  config.m_phrasesActive = pick(0, 1);
  config.m_phrasesList = {"le chat", "une maison", "y", "la table"};
  ClampConfiguration(config);
  return config;
}

class DeferredPaintingEquivalence : public ::testing::TestWithParam<unsigned> {};

// A run, selections and hidden-list edits painted through the copy end, character by
// character, with the colours of the same actions painted step by step.
TEST_P(DeferredPaintingEquivalence, ActionsEndWithThePlainPaintingColours) {
  std::mt19937 random(GetParam());
  const std::string text = GenerateText(random);
  Configuration config = GenerateOptions(random);
  Configuration plainConfig = config;
  DeferredSurface deferred(text);
  MemoryTextSurface plain(text);
  MemoryTextSurface topList, plainTopList;
  MemoryProgressGauge gauge;
  std::string lastWord, plainLastWord, topListText, plainTopListText;

  static const std::vector<std::string> clicked = {"maison", "chat", "chanter", "ab\xff", "y", "jardin"};
  auto expectSameColours = [&](const char* after) {
    for (std::size_t p = 0; p < text.size(); ++p) {
      ASSERT_EQ(plain.Backgrounds()[p], deferred.ControlColours()[p]) << after << ", position " << p;
      ASSERT_EQ(plain.Backgrounds()[p], deferred.GetBackground(static_cast<int>(p))) << after << ", position " << p;
    }
  };

  ProcessText(config, gauge, lastWord, deferred, topListText);
  ProcessText(plainConfig, gauge, plainLastWord, plain, plainTopListText);
  expectSameColours("the run");
  topList.SetText(topListText);
  plainTopList.SetText(plainTopListText);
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

INSTANTIATE_TEST_SUITE_P(GeneratedTexts, DeferredPaintingEquivalence, ::testing::Range(1u, 201u));

}  // namespace
