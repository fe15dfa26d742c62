/*
 * Reacts to clicks on words: it finds the clicked word, marks it and its similar forms, and edits
 * the hidden and skip lists. lastWord carries the marked word between calls of SelectWord, which
 * first unmarks it and then marks the new one. Both passes read one lower-cased copy of the
 * editor's text, taken before either pass paints, and both run under a QuietRepaint of the editor.
 */
#include "word_selection.h"

#include <optional>

#include "hidden_pass.h"
#include "quiet_repaint.h"
#include "word_marking.h"
#include "words.h"

namespace {

std::string LowerCasedText(TextSurface& surface) {
  std::string text = surface.GetText();
  ToLowerInPlace(text);
  return text;
}

// Lights up the lines whose word is similar to `word`. A line's word leaves out its digits,
// so the count of a headline never enters it.
void MarkTopList(TextSurface& topList, bool scrollTopList, const std::string& word,
                 const Configuration& config) {
  std::optional<QuietRepaint> quiet;
  if (!scrollTopList) {
    quiet.emplace(topList);
  }
  const std::string lines = topList.GetText();
  // Every line goes back to the window background first, so the marks of an earlier word do not
  // stay.
  topList.PaintBackground(0, static_cast<int>(lines.size()), HighlightScheme::WindowBackground);
  std::string lineWord;
  bool anyLinePainted = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const char c = lines[i];
    // Only lines ended by a line feed are compared. For example, "maison 12\n" gives the line word
    // "maison", since the blank is no word byte and digits are skipped.
    if (c == '\n') {
      if (IsSimilarWord(lineWord, word, config)) {
        // The user may type into the top list: a line end at its very start ends an empty line.
        const int from = i > 0 ? FindWordStart(lines, i - 1) : i;
        topList.PaintBackground(from, i, HighlightScheme::TopListMark);
        if (scrollTopList && !anyLinePainted) {
          topList.SetSelection(i, i);
        }
        anyLinePainted = true;
      }
      lineWord.clear();
    } else if (IsWordChar(c) && !(c >= '0' && c <= '9')) {
      lineWord += c;
    }
  }
}

}  // namespace

std::string GetWordAt(const std::string& text, long position) {
  if (position < 0 || position >= static_cast<long>(text.size())) {
    return {};
  }
  const int at = static_cast<int>(position);
  // For the text "le chat, dit" and a click on the comma at 7, the word runs from FindWordStart 3
  // to FindWordEnd 8, which gives "chat,".
  if (text[at] == ' ') {
    return {};
  }
  const int start = FindWordStart(text, at);
  std::string word = text.substr(start, FindWordEnd(text, at) - start);
  ToLowerInPlace(word);
  return word;
}

void SelectWord(std::string& lastWord, TextSurface& editor, TextSurface& topList,
                bool scrollTopList, const std::string& word, const Configuration& config,
                ProgressGauge& gauge) {
  const std::string text = LowerCasedText(editor);
  {
    QuietRepaint quiet(editor);
    if (!lastWord.empty()) {
      MarkWord(lastWord, config, editor, text, true, gauge, 0.0f, 0.5f);
      lastWord.clear();
    }
    MarkWord(word, config, editor, text, false, gauge, 0.5f, 0.5f);
    lastWord = word;
  }
  if (topList.IsShown()) {
    MarkTopList(topList, scrollTopList, word, config);
  }
}

void ToggleHiddenWord(const std::string& word, Configuration& config, ProgressGauge& gauge,
                      TextSurface& editor) {
  const std::string text = LowerCasedText(editor);
  WordList& hidden = config.m_hiddenWords;
  // The search is by similarity, so the entry removed may differ from the clicked word.
  const int found = FindWordInList(word, hidden, config, false);
  if (found < 0) {
    hidden.push_back(word);
  } else {
    hidden.erase(hidden.begin() + found);
  }
  {
    QuietRepaint quiet(editor);
    ProcessHidden(text, gauge, editor, config);
  }
  gauge.SetValue(0);
}

void AddSkipWord(const std::string& word, Configuration& config) {
  if (FindWordInList(word, config.m_skipWords, config, false) < 0) {
    config.m_skipWords.push_back(word);
  }
}
