#pragma once

#include <cstdint>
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

// An editor that keeps an exact copy of every position's style and hands the real control
// only what it must show: while the editor is hidden, painting goes to the copy alone, and
// showing it again sends the final style of each changed stretch in runs of descending
// start (the order a rich text control paints fast), each run naming the style it replaces.
// Once a style has covered the whole text, the styles no longer used are forgotten, here and
// in the control, so nothing piles up from run to run. Styles are read back from the copy.
//
// Edits of the text (typing, pasting, a new value) reach the copy through NoteEdit, which
// the control's owner calls for each one: the copy keeps the styles around the edit, and the
// styles of inserted text are read from the control at the next GetText. A control that
// cannot report its edits gets its copy rebuilt whole when its text changes. Callers read
// the text at the start of each action, as the analysis and the click marking do.
class BufferedStyledSurface : public StyledSurface {
 public:
  std::string GetText() final;
  void SetStyle(int from, int to, const TextStyle& style) final;
  TextStyle GetStyle(int position) final;
  void Show(bool show) final;
  void SetSelection(int from, int to) final;

  // Distinct styles in the copy; they are forgotten when one style covers the whole text.
  size_t StyleCount() const { return m_styles.size(); }

 protected:
  // `removed` positions at `from` were replaced by `inserted` new ones.
  void NoteEdit(int from, int removed, int inserted);

  virtual std::string ReadControlText() = 0;
  // The styles the control shows on [from, to), as runs in ascending order (`replaced`
  // unused).
  virtual std::vector<StyleRun> ReadControlStyles(int from, int to) = 0;
  // Runs in descending order of start; they do not overlap.
  virtual void PaintControl(const std::vector<StyleRun>& runs) = 0;
  // The control shows no other styles than these now.
  virtual void KeepControlStyles(const std::vector<TextStyle>& inUse) = 0;
  virtual void ShowControl(bool show) = 0;
  virtual void SelectInControl(int from, int to) = 0;

 private:
  using StyleIndex = uint32_t;

  static constexpr StyleIndex kUnknownStyle = UINT32_MAX;      // not read yet
  static constexpr StyleIndex kForeignStyle = UINT32_MAX - 1;  // shown, not painted by us

  int Length() const { return static_cast<int>(m_styleOfPosition.size()); }
  StyleIndex IndexOf(const TextStyle& style);
  void ForgetUnusedStyles();
  void ReadUnknownStyles();
  void SetShownStyles(int from, int to, StyleIndex index);
  void Flush();

  std::string m_text;  // as last read; edits noted since then are not in it
  bool m_editsNoted = false;
  bool m_unknownStyles = false;  // some positions wait for ReadUnknownStyles
  std::vector<StyleIndex> m_styleOfPosition;
  std::vector<StyleIndex> m_shownStyleOfPosition;  // what the control shows
  std::vector<TextStyle> m_styles;
  std::map<TextStyle, StyleIndex> m_indexOfStyle;
  std::vector<std::pair<int, int>> m_pendingRanges;
  bool m_forgetPending = false;  // a style covered the whole text
  bool m_shown = true;
};
