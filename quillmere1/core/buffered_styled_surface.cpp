/*
 * Holds, per position, the index of the painted style (m_styleOfPosition) and of the style the
 * control shows (m_shownStyleOfPosition). SetStyle writes the first and queues its range. Flush
 * compares the two over the queued ranges, paints the differences and brings the second into line;
 * it runs at once while shown, or at Show(true). Positions left kUnknownStyle by an edit are read
 * from the control before reads and flushes.
 */
#include "buffered_styled_surface.h"

#include <algorithm>

std::string BufferedStyledSurface::GetText() {
  std::string text = ReadControlText();
  // The copy is rebuilt when the length no longer matches, or when the text changed without a
  // NoteEdit call.
  if (text.size() != m_styleOfPosition.size() || (!m_editsNoted && text != m_text)) {
    m_styleOfPosition.assign(text.size(), kUnknownStyle);
    m_shownStyleOfPosition.assign(text.size(), kUnknownStyle);
    m_pendingRanges.clear();
    m_unknownStyles = true;
  }
  m_text = text;
  m_editsNoted = false;
  ReadUnknownStyles();
  return text;
}

void BufferedStyledSurface::SetStyle(int from, int to, const TextStyle& style) {
  from = std::clamp(from, 0, Length());
  to = std::clamp(to, from, Length());
  if (from < to) {
    std::fill(m_styleOfPosition.begin() + from, m_styleOfPosition.begin() + to, IndexOf(style));
    // A range over the whole text covers every queued one, so those are dropped and unused styles
    // are forgotten at the next flush.
    if (from == 0 && to == Length()) {
      m_pendingRanges.clear();
      m_forgetPending = true;
    }
    m_pendingRanges.emplace_back(from, to);
  }
  if (m_shown) Flush();
}

TextStyle BufferedStyledSurface::GetStyle(int position) {
  // Out of range gives a default TextStyle.
  if (position < 0 || position >= Length()) return {};
  if (m_styleOfPosition[position] == kUnknownStyle) ReadUnknownStyles();
  return m_styles[m_styleOfPosition[position]];
}

void BufferedStyledSurface::Show(bool show) {
  m_shown = show;
  if (show) Flush();
  ShowControl(show);
}

void BufferedStyledSurface::SetSelection(int from, int to) {
  SelectInControl(std::clamp(from, 0, Length()), std::clamp(to, 0, Length()));
}

void BufferedStyledSurface::NoteEdit(int from, int removed, int inserted) {
  from = std::clamp(from, 0, Length());
  removed = std::clamp(removed, 0, Length() - from);
  // With from 5, removed 2 and inserted 3, indexes 5 and 6 give way to three unknown ones, alike
  // in both vectors.
  for (std::vector<StyleIndex>* styles : {&m_styleOfPosition, &m_shownStyleOfPosition}) {
    const auto at = styles->begin() + from;
    styles->insert(styles->erase(at, at + removed), static_cast<size_t>(inserted), kUnknownStyle);
  }
  // Paint not shown yet moves with the text around it.
  auto move = [&](int position) {
    // Positions after the removed stretch shift by inserted - removed and those inside it collapse
    // to from; in the example above, 10 becomes 11 and 6 becomes 5.
    if (position >= from + removed) return position - removed + inserted;
    return std::min(position, from);
  };
  for (auto& [rangeFrom, rangeTo] : m_pendingRanges) {
    rangeFrom = move(rangeFrom);
    rangeTo = move(rangeTo);
  }
  m_editsNoted = true;
  // Only inserted positions lack a known style; a pure removal leaves nothing to read.
  m_unknownStyles = m_unknownStyles || inserted > 0;
}

BufferedStyledSurface::StyleIndex BufferedStyledSurface::IndexOf(const TextStyle& style) {
  const auto [it, added] =
      m_indexOfStyle.try_emplace(style, static_cast<StyleIndex>(m_styles.size()));
  if (added) m_styles.push_back(style);
  return it->second;
}

// Called when the control shows the copy everywhere: the styles no position uses any more
// are dropped, here and in the control.
void BufferedStyledSurface::ForgetUnusedStyles() {
  std::vector<StyleIndex> renumbered(m_styles.size(), kUnknownStyle);
  std::vector<TextStyle> used;
  // Styles are renumbered in order of first appearance along the text; kUnknownStyle in renumbered
  // marks one not met yet.
  for (StyleIndex& index : m_styleOfPosition) {
    if (renumbered[index] == kUnknownStyle) {
      renumbered[index] = static_cast<StyleIndex>(used.size());
      used.push_back(m_styles[index]);
    }
    index = renumbered[index];
  }
  m_shownStyleOfPosition = m_styleOfPosition;
  m_styles.clear();
  m_indexOfStyle.clear();
  for (const TextStyle& style : used) IndexOf(style);
  KeepControlStyles(m_styles);
}

// Text inserted by an edit shows whatever the control gave it.
void BufferedStyledSurface::ReadUnknownStyles() {
  if (!m_unknownStyles) return;
  m_unknownStyles = false;
  for (int from = 0; from < Length();) {
    if (m_styleOfPosition[from] != kUnknownStyle) {
      ++from;
      continue;
    }
    int to = from + 1;
    while (to < Length() && m_styleOfPosition[to] == kUnknownStyle) ++to;
    for (const StyleRun& run : ReadControlStyles(from, to)) {
      const StyleIndex index = IndexOf(run.style);
      // The control's own style enters the copy, but the shown copy records kForeignStyle, so a
      // later run over it names no replaced style.
      std::fill(m_styleOfPosition.begin() + run.from, m_styleOfPosition.begin() + run.to, index);
      SetShownStyles(run.from, run.to, kForeignStyle);
    }
    from = to;
  }
}

void BufferedStyledSurface::SetShownStyles(int from, int to, StyleIndex index) {
  std::fill(m_shownStyleOfPosition.begin() + from, m_shownStyleOfPosition.begin() + to, index);
}

// Sends the changed stretches whose style differs from what the control shows; a run
// spans one new and one earlier style, so the control can swap exactly one for the other.
void BufferedStyledSurface::Flush() {
  ReadUnknownStyles();
  std::sort(m_pendingRanges.begin(), m_pendingRanges.end());
  std::vector<StyleRun> runs;
  std::pair<StyleIndex, StyleIndex> lastRun;  // new and earlier style of runs.back()
  int covered = 0;
  for (const auto& [rangeFrom, rangeTo] : m_pendingRanges) {
    // Ranges are sorted by start, and covered skips what an earlier overlapping range already
    // walked.
    for (int from = std::max(rangeFrom, covered); from < rangeTo;) {
      const StyleIndex index = m_styleOfPosition[from];
      const StyleIndex shown = m_shownStyleOfPosition[from];
      int to = from + 1;
      while (to < rangeTo && m_styleOfPosition[to] == index && m_shownStyleOfPosition[to] == shown)
        ++to;
      // A stretch extends the last run when it touches it with the same new and shown styles; a
      // stretch already showing its style yields no run.
      if (!runs.empty() && runs.back().to == from && lastRun == std::pair(index, shown)) {
        runs.back().to = to;
      } else if (index != shown) {
        runs.push_back({from, to, m_styles[index],
                        shown == kForeignStyle ? std::nullopt : std::optional(m_styles[shown])});
        lastRun = {index, shown};
      }
      SetShownStyles(from, to, index);
      from = to;
    }
    covered = std::max(covered, rangeTo);
  }
  m_pendingRanges.clear();
  // The walk went by ascending start, so reversing gives the descending order PaintControl takes.
  std::reverse(runs.begin(), runs.end());
  if (!runs.empty()) PaintControl(runs);
  if (m_forgetPending) {
    m_forgetPending = false;
    ForgetUnusedStyles();
  }
}
