/*
 * Greys or restores coloured words by reading each word's background back from the editor.
 * HiddenPassColour picks a word's new colour, and ProcessHidden walks the words to apply it.
 * ProcessHiddenAfterPainting skips that walk when the hidden list is empty, but still takes one
 * step per byte on the shared progress counter.
 */
#include "hidden_pass.h"

#include <optional>

#include "progress.h"
#include "word_cutting.h"

namespace {

// The gauge moves once every 2000 steps of the shared counter.
constexpr int kHiddenPeriod = 2000;

// The colour a word takes, or nothing when it keeps its colour.
std::optional<Rgb> HiddenPassColour(Rgb current, std::string_view word,
                                    const Configuration& config) {
  using namespace HighlightScheme;
  // Most words of a text are white.
  if (current == White) {
    return std::nullopt;
  }
  const std::optional<HighlightKind> kind = FindKind(current, Kinds);
  const std::optional<HighlightKind> hiddenKind = FindKind(current, HiddenKinds);
  // Marked colours and any colour outside both families stay as they are.
  if (!kind && !hiddenKind) {
    return std::nullopt;
  }
  const bool hidden = FindWordInList(word, config.m_hiddenWords, config, false) >= 0;
  // The word keeps its kind but takes the grey colour: a Distant word becomes {235, 235, 234}.
  if (kind && hidden) {
    return ColourHidden(*kind);
  }
  // A word taken off the hidden list gets its kind colour back.
  if (hiddenKind && !hidden) {
    return ColourOf(*hiddenKind);
  }
  return std::nullopt;
}

void ShowHiddenPassProgress(ProgressGauge& gauge, int p, double length) {
  // This pass fills the last tenth of the gauge: p at half the text gives 0.95.
  ShowProgress(gauge, 0.9 + 0.1 * p / length);
}

}  // namespace

void ProcessHidden(const std::string& text, ProgressGauge& gauge, TextSurface& editor,
                   const Configuration& config) {
  const double length = static_cast<double>(text.size());
  ProgressSteps steps(kHiddenPeriod);
  CutIntoWords(
      text,
      [&](int p) {
        if (steps.Take()) {
          ShowHiddenPassProgress(gauge, p, length);
        }
      },
      [&](std::string_view word, int start, int end) {
        // The second byte tells the word's colour; for a one-byte word that is the byte after it.
        const std::optional<Rgb> colour =
            HiddenPassColour(editor.GetBackground(start + 1), word, config);
        if (colour) {
          editor.PaintBackground(start, end, *colour);
        }
      });
}

void ProcessHiddenAfterPainting(const std::string& text, ProgressGauge& gauge, TextSurface& editor,
                                const Configuration& config) {
  if (!config.m_hiddenWords.empty()) {
    ProcessHidden(text, gauge, editor, config);
    return;
  }
  const double length = static_cast<double>(text.size());
  ProgressSteps steps(kHiddenPeriod);
  for (int p = 0; p < static_cast<int>(text.size()); ++p) {
    if (steps.Take()) {
      ShowHiddenPassProgress(gauge, p, length);
    }
  }
}
