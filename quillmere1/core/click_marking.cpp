/*
 * A click picks a piece of text, from the editor or from a column of frequent words. The
 * previously marked piece's occurrences first get back the background their fonts imply. Every
 * editor token sharing the new piece's beginning then gets the click background, and markedWord
 * carries the piece to the next click.
 */
#include "click_marking.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "letters.h"
#include "parameters.h"
#include "same_beginning.h"
#include "text_styles.h"

namespace {

constexpr int kBytesPerGaugeStep = 10000;

// The fonts of a run tell what it painted: underlined for a small repetition, italic for an
// intermediate one.
RgbColour BackgroundBeforeMarking(const TextStyle& style) {
  // Underline is tested first, so a run both underlined and italic gets the small background.
  if (style.underlined) {
    return SmallBackground;
  }
  if (style.italic) {
    return IntermediateBackground;
  }
  return kWhite;
}

// The letters before the position, the byte at it whatever it is, and the letters after.
std::string PieceAt(const std::string& text, int position) {
  const int start = FindLetterRunStart(text, position);
  const int end = std::min(FindLetterRunEnd(text, position), static_cast<int>(text.size()));
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

void MarkClickedWord(std::string& markedWord, const std::string& sourceText,
                     const std::string& editorText, StyledSurface& editor, int position,
                     const Parameters& parameters, ProgressGauge& gauge) {
  // Undoing the old marking first means a click that marks nothing still clears it.
  if (!markedWord.empty()) {
    PaintOccurrences(editor, editorText, markedWord, MarkingMode::Restore, parameters, gauge);
    markedWord.clear();
  }
  // A click that hit no character may come with any position; it takes the nearest end.
  position = std::clamp(position, 0, static_cast<int>(sourceText.size()));
  // A blank marks nothing; a position equal to the size passes, and PieceAt cuts the end to the
  // text.
  if (position < static_cast<int>(sourceText.size()) && sourceText[position] == ' ') {
    return;
  }
  std::string piece = PieceAt(sourceText, position);
  if (static_cast<std::int64_t>(piece.size()) < parameters.m_minLetters) {
    return;
  }
  PaintOccurrences(editor, editorText, piece, MarkingMode::Mark, parameters, gauge);
  markedWord = std::move(piece);
}

}  // namespace

void PaintOccurrences(StyledSurface& editor, const std::string& editorText, const std::string& word,
                      MarkingMode mode, const Parameters& parameters, ProgressGauge& gauge) {
  editor.Show(false);
  const int length = static_cast<int>(editorText.size());
  int tokenStart = 0;
  // Tokens are letter runs cut by any non-letter. In "ab, c" the comma closes "ab", the blank
  // gives an empty token that is skipped, and the final c closes "c".
  for (int i = 0; i < length; ++i) {
    if (i % kBytesPerGaugeStep == 0) {
      gauge.SetValue(static_cast<int>(static_cast<std::int64_t>(i) * 100 / length));
    }
    const bool letter = IsLetter(editorText[i]);
    if (letter && i + 1 < length) {
      continue;
    }
    const int tokenEnd = letter ? i + 1 : i;
    const int start = tokenStart;
    tokenStart = i + 1;
    const std::string_view token(editorText.data() + start,
                                 static_cast<std::size_t>(tokenEnd - start));
    if (token.empty() || !HaveSameBeginning(token, word, parameters)) {
      continue;
    }
    // Only the background changes, keeping the fonts of the token's last byte, which Restore reads
    // back.
    TextStyle style = editor.GetStyle(tokenEnd - 1);
    style.background =
        mode == MarkingMode::Mark ? ClickMarkBackground : BackgroundBeforeMarking(style);
    editor.SetStyle(start, tokenEnd, style);
  }
  editor.Show(true);
  gauge.SetValue(0);
}

void MarkClickedEditorWord(std::string& markedWord, StyledSurface& editor, int position,
                           const Parameters& parameters, ProgressGauge& gauge) {
  const std::string editorText = editor.GetText();
  MarkClickedWord(markedWord, editorText, editorText, editor, position, parameters, gauge);
}

void MarkClickedColumnWord(std::string& markedWord, const std::string& columnText,
                           StyledSurface& editor, int position, const Parameters& parameters,
                           ProgressGauge& gauge) {
  const std::string editorText = editor.GetText();
  // The piece comes from the column text, with position counted in it, while painting goes to the
  // editor text.
  MarkClickedWord(markedWord, columnText, editorText, editor, position, parameters, gauge);
}
