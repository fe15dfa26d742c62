/*
 * Marks or unmarks, in the editor, each word of the text that is similar to a chosen word.
 * MarkWord walks the text with CutIntoWords and moves the gauge through its share of the progress.
 * For each similar word it reads the editor's background and repaints the word with a colour
 * derived from it. MarkedColour gives the marked form of a kind's colour, and UnmarkedColour turns
 * a marked colour back.
 */
#include "word_marking.h"

#include <optional>

#include "progress.h"
#include "word_cutting.h"

namespace {

constexpr int kMarkPeriod = 10000;

// The light red keeps the kind (grey or not); a word already light red loses it.
Rgb MarkedColour(Rgb current) {
  using namespace HighlightScheme;
  std::optional<HighlightKind> kind = FindKind(current, Kinds);
  if (!kind) {
    kind = FindKind(current, HiddenKinds);
  }
  return kind ? ColourMarked(*kind) : MarkedNone;
}

Rgb UnmarkedColour(Rgb current, std::string_view word, const Configuration& config) {
  using namespace HighlightScheme;
  const std::optional<HighlightKind> kind = FindKind(current, MarkedKinds);
  if (!kind) {
    return White;
  }
  // Whether the word comes back grey depends on the hidden list at unmarking time, searched by
  // similarity.
  const bool hidden = FindWordInList(word, config.m_hiddenWords, config, false) >= 0;
  return hidden ? ColourHidden(*kind) : ColourOf(*kind);
}

}  // namespace

void MarkWord(const std::string& word, const Configuration& config, TextSurface& editor,
              const std::string& text, bool undo, ProgressGauge& gauge, float progressBase,
              float progressSpan) {
  const double length = static_cast<double>(text.size());
  ProgressSteps steps(kMarkPeriod);
  CutIntoWords(
      text,
      [&](int p) {
        if (steps.Take()) {
          ShowProgress(gauge, static_cast<double>(progressBase) +
                                  static_cast<double>(progressSpan) * p / length);
        }
      },
      [&](std::string_view textWord, int, int end) {
        if (!IsSimilarWord(textWord, word, config)) {
          return;
        }
        // A long word is judged and painted by its last 50 bytes only.
        const int from = FindWordStart(text, end - 1);
        // The colour is read one byte inside the painted span, at from + 1.
        const Rgb current = editor.GetBackground(from + 1);
        editor.PaintBackground(
            from, end, undo ? UnmarkedColour(current, textWord, config) : MarkedColour(current));
      });
  gauge.SetValue(0);
}
