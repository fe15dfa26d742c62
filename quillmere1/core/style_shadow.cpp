/*
 * Keeps two per-position arrays of indexes into a shared style table: the style the editor should
 * have and the style the control is known to show. TakeText and NoteEdit keep both in step with
 * the text and leave new positions unknown until the reader fills them. Paint writes only the
 * first array and records the range; Flush walks the recorded ranges, emits the stretches where
 * the arrays differ, then copies the first into the second.
 */
#include "style_shadow.h"

#include <algorithm>

void StyleShadow::TakeText(const std::string& text, const StyleReader& read) {
  // A length change always starts over; a different text of the same length starts over only when
  // no edit was noted, because noted edits have already shifted the arrays.
  if (text.size() != m_styleOfPosition.size() || (!m_editsNoted && text != m_text)) {
    m_styleOfPosition.assign(text.size(), kUnknownStyle);
    m_shownStyleOfPosition.assign(text.size(), kUnknownStyle);
    m_pendingRanges.clear();
    m_wholeTextPaint.reset();
    m_unknownStyles = true;
  }
  m_text = text;
  m_editsNoted = false;
  ReadUnknownStyles(read);
}

void StyleShadow::NoteEdit(int from, int removed, int inserted) {
  from = std::clamp(from, 0, Length());
  removed = std::clamp(removed, 0, Length() - from);
  for (std::vector<StyleIndex>* styles : {&m_styleOfPosition, &m_shownStyleOfPosition}) {
    const auto at = styles->begin() + from;
    styles->insert(styles->erase(at, at + removed), static_cast<std::size_t>(inserted),
                   kUnknownStyle);
  }
  // Paint not shown yet moves with the text around it.
  auto move = [&](int position) {
    // With from 10, removed 3 and inserted 5, position 20 becomes 22, position 11 (inside the
    // removed part) falls back to 10, and position 5 stays.
    if (position >= from + removed) {
      return position - removed + inserted;
    }
    return std::min(position, from);
  };
  for (auto& [rangeFrom, rangeTo] : m_pendingRanges) {
    rangeFrom = move(rangeFrom);
    rangeTo = move(rangeTo);
  }
  m_editsNoted = true;
  // Only inserted positions are unknown; a pure deletion leaves every remaining style known.
  m_unknownStyles = m_unknownStyles || inserted > 0;
}

void StyleShadow::Paint(int from, int to, const TextStyle& style) {
  from = std::clamp(from, 0, Length());
  to = std::clamp(to, from, Length());
  if (from < to) {
    std::fill(m_styleOfPosition.begin() + from, m_styleOfPosition.begin() + to, IndexOf(style));
    // Earlier pending ranges lie inside this one, so they are dropped; this range is still added
    // so that the flush walks it.
    if (from == 0 && to == Length()) {
      m_pendingRanges.clear();
      m_wholeTextPaint = style;
    }
    m_pendingRanges.emplace_back(from, to);
  }
}

TextStyle StyleShadow::StyleAt(int position, const StyleReader& read) {
  if (position < 0 || position >= Length()) {
    return {};
  }
  if (m_styleOfPosition[position] == kUnknownStyle) {
    ReadUnknownStyles(read);
  }
  return m_styles[m_styleOfPosition[position]];
}

// Sends the changed stretches whose style differs from what the control shows; a run
// spans one new and one earlier style, so the control can swap exactly one for the other.
StyleShadow::Repaint StyleShadow::Flush(const StyleReader& read) {
  ReadUnknownStyles(read);
  std::sort(m_pendingRanges.begin(), m_pendingRanges.end());
  Repaint repaint;
  std::vector<StyleRun>& runs = repaint.runs;
  std::pair<StyleIndex, StyleIndex> lastRun;  // new and earlier style of runs.back()
  // The furthest end walked so far: after sorting by start, an overlapping range resumes there
  // instead of walking the same positions twice.
  int covered = 0;
  for (const auto& [rangeFrom, rangeTo] : m_pendingRanges) {
    for (int from = std::max(rangeFrom, covered); from < rangeTo;) {
      const StyleIndex index = m_styleOfPosition[from];
      const StyleIndex shown = m_shownStyleOfPosition[from];
      int to = from + 1;
      while (to < rangeTo && m_styleOfPosition[to] == index &&
             m_shownStyleOfPosition[to] == shown) {
        ++to;
      }
      // A stretch that continues the previous run with the same new and shown pair extends that
      // run, even across the seam between two ranges; a stretch that already shows its style adds
      // no run.
      if (!runs.empty() && runs.back().to == from && lastRun == std::pair(index, shown)) {
        runs.back().to = to;
      } else if (index != shown) {
        runs.push_back({from, to, m_styles[index],
                        shown == kForeignStyle ? std::nullopt : std::optional(m_styles[shown])});
        lastRun = {index, shown};
      }
      // From here on the stretch counts as shown, so a later flush sends it only if it is painted
      // again.
      SetShownStyles(from, to, index);
      from = to;
    }
    covered = std::max(covered, rangeTo);
  }
  m_pendingRanges.clear();
  // The runs were built by ascending start; reversing them gives the descending order the Repaint
  // calls for.
  std::reverse(runs.begin(), runs.end());
  if (m_wholeTextPaint) {
    m_wholeTextPaint.reset();
    repaint.stylesInUse = ForgetUnusedStyles();
  }
  return repaint;
}

std::vector<std::pair<int, int>> StyleShadow::TakeAsShowing(const TextStyle& style, bool everywhere,
                                                            const StyleReader& read) {
  std::vector<std::pair<int, int>> stretches;
  if (!m_wholeTextPaint) {
    return stretches;
  }
  ReadUnknownStyles(read);
  auto taken = [&](int position) {
    return everywhere || m_shownStyleOfPosition[position] == kForeignStyle;
  };
  const StyleIndex index = IndexOf(style);
  for (int from = 0; from < Length();) {
    if (!taken(from)) {
      ++from;
      continue;
    }
    int to = from + 1;
    while (to < Length() && taken(to)) {
      ++to;
    }
    SetShownStyles(from, to, index);
    stretches.emplace_back(from, to);
    from = to;
  }
  return stretches;
}

StyleShadow::StyleIndex StyleShadow::IndexOf(const TextStyle& style) {
  const auto [it, added] =
      m_indexOfStyle.try_emplace(style, static_cast<StyleIndex>(m_styles.size()));
  if (added) {
    m_styles.push_back(style);
  }
  return it->second;
}

// Called when the control shows the copy everywhere: the styles no position uses any more
// are dropped. Returns the styles kept.
std::vector<TextStyle> StyleShadow::ForgetUnusedStyles() {
  // Renumbers by first use along the text, so indexes 5,5,2,5 become 0,0,1,0. Every position must
  // hold an index below m_styles.size() here, as it does once the unknown styles have been read.
  std::vector<StyleIndex> renumbered(m_styles.size(), kUnknownStyle);
  std::vector<TextStyle> used;
  for (StyleIndex& index : m_styleOfPosition) {
    if (renumbered[index] == kUnknownStyle) {
      renumbered[index] = static_cast<StyleIndex>(used.size());
      used.push_back(m_styles[index]);
    }
    index = renumbered[index];
  }
  // The whole text was just sent, so the control is taken to show the copy at every position.
  m_shownStyleOfPosition = m_styleOfPosition;
  m_styles.clear();
  m_indexOfStyle.clear();
  for (const TextStyle& style : used) {
    IndexOf(style);
  }
  return m_styles;
}

// Text inserted by an edit shows whatever the control gave it.
void StyleShadow::ReadUnknownStyles(const StyleReader& read) {
  if (!m_unknownStyles) {
    return;
  }
  // The flag is cleared before reading, so positions a read leaves unknown are not retried until
  // an insertion or a start-over sets it again.
  m_unknownStyles = false;
  for (int from = 0; from < Length();) {
    if (m_styleOfPosition[from] != kUnknownStyle) {
      ++from;
      continue;
    }
    int to = from + 1;
    while (to < Length() && m_styleOfPosition[to] == kUnknownStyle) {
      ++to;
    }
    for (const StyleRun& run : read(from, to)) {
      const StyleIndex index = IndexOf(run.style);
      std::fill(m_styleOfPosition.begin() + run.from, m_styleOfPosition.begin() + run.to, index);
      // These positions are marked foreign: a run over them carries no replaced style, and
      // TakeAsShowing counts them as styled by the control.
      SetShownStyles(run.from, run.to, kForeignStyle);
    }
    from = to;
  }
}

void StyleShadow::SetShownStyles(int from, int to, StyleIndex index) {
  std::fill(m_shownStyleOfPosition.begin() + from, m_shownStyleOfPosition.begin() + to, index);
}
