#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "styled_surface.h"

// Positions [from, to) that end up in one style, and the one style they showed before:
// none when the control styled them itself (text typed or pasted since the last read).
struct StyleRun {
  int from = 0;
  int to = 0;
  TextStyle style;
  std::optional<TextStyle> replaced;
};

// An exact copy of the style of every position of the editor, beside a copy of what the
// control itself shows. Paints land in the copy only; a flush tells the control the final
// style of each changed stretch in runs of descending start (the order a rich text control
// paints fast), each run naming the style it replaces. Once a style has covered the whole
// text, the styles no longer used are forgotten, so nothing piles up from run to run.
//
// Edits of the text (typing, pasting, a new value) reach the copy through NoteEdit: the copy
// keeps the styles around the edit, and the styles of inserted text are read from the control
// when they are next needed. Where no edit was noted, a changed text starts the copy over.
// The control's owner hands its text over at the start of each action, as the analysis and
// the click marking read it.
class StyleShadow {
 public:
  // The styles the control shows on [from, to), as runs in ascending order (`replaced`
  // unused).
  using StyleReader = std::function<std::vector<StyleRun>(int from, int to)>;

  // What the control must do to show the copy: paint the runs, in descending order of start
  // and apart, then keep no other styles than `stylesInUse` when it is given.
  struct Repaint {
    std::vector<StyleRun> runs;
    std::optional<std::vector<TextStyle>> stylesInUse;
  };

  // The control's text as it is now; the styles not known yet are read.
  void TakeText(const std::string& text, const StyleReader& read);
  // `removed` positions at `from` were replaced by `inserted` new ones.
  void NoteEdit(int from, int removed, int inserted);

  // Applies the style to [from, to) in the copy; the part outside the text is ignored.
  void Paint(int from, int to, const TextStyle& style);
  // A position not known yet is read first, with every other one; outside the text, the
  // default style.
  TextStyle StyleAt(int position, const StyleReader& read);
  int Length() const { return static_cast<int>(m_styleOfPosition.size()); }

  // The runs painted since the last flush, trimmed to what the control does not show yet;
  // they are taken as shown.
  Repaint Flush(const StyleReader& read);

  // Distinct styles in the copy; they are forgotten when one style covers the whole text.
  std::size_t StyleCount() const { return m_styles.size(); }

  // The style of the latest paint of the whole text since the last flush, if there was one.
  const std::optional<TextStyle>& WholeTextPaint() const { return m_wholeTextPaint; }
  // For a control that keeps one style under all its text. While a whole-text paint waits
  // for the flush: the stretches whose style the control chose itself (text read from it), or
  // the whole text when `everywhere`; from now on they are taken as showing `style`, which the
  // owner lays on them before the flush.
  std::vector<std::pair<int, int>> TakeAsShowing(const TextStyle& style, bool everywhere,
                                                 const StyleReader& read);

 private:
  using StyleIndex = std::uint32_t;

  static constexpr StyleIndex kUnknownStyle = UINT32_MAX;      // not read yet
  static constexpr StyleIndex kForeignStyle = UINT32_MAX - 1;  // shown, not painted by us

  StyleIndex IndexOf(const TextStyle& style);
  std::vector<TextStyle> ForgetUnusedStyles();
  void ReadUnknownStyles(const StyleReader& read);
  void SetShownStyles(int from, int to, StyleIndex index);

  std::string m_text;  // as last taken; edits noted since then are not in it
  bool m_editsNoted = false;
  bool m_unknownStyles = false;  // some positions wait for ReadUnknownStyles
  std::vector<StyleIndex> m_styleOfPosition;
  std::vector<StyleIndex> m_shownStyleOfPosition;  // what the control shows
  std::vector<TextStyle> m_styles;
  std::map<TextStyle, StyleIndex> m_indexOfStyle;
  std::vector<std::pair<int, int>> m_pendingRanges;
  std::optional<TextStyle> m_wholeTextPaint;  // forgets unused styles at the flush
};
