/*
 * Keeps two one-byte index arrays, wanted and shown, into a shared palette of colours. Paint
 * writes only the wanted array and widens a single dirty range, while Adopt writes both and so
 * queues nothing. Flush walks the dirty range downwards, hands each changed run to the sink,
 * copies it into the shown array and clears the range. IndexOf adds palette colours on demand and
 * compacts the palette when every byte value is taken.
 */
#include "colour_shadow.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
// One entry per value of the one-byte index, so 256 colours at most.
constexpr std::size_t kPaletteCapacity = std::numeric_limits<std::uint8_t>::max() + 1;
}

void ColourShadow::Reset(int length) {
  const auto size = static_cast<std::size_t>(std::max(length, 0));
  // A negative length gives an empty text; the palette restarts with white at index 0, so the
  // zero-filled copies read as white.
  m_palette.assign(1, HighlightScheme::White);
  m_wanted.assign(size, 0);
  m_shown.assign(size, 0);
  m_dirtyFrom = m_dirtyTo = 0;
}

void ColourShadow::Adopt(int from, int to, Rgb colour) {
  from = std::max(from, 0);
  to = std::min(to, Length());
  if (from >= to) {
    return;
  }
  const ColourIndex index = IndexOf(colour);
  Fill(m_wanted, from, to, index);
  Fill(m_shown, from, to, index);
}

void ColourShadow::Paint(int from, int to, Rgb colour) {
  from = std::max(from, 0);
  to = std::min(to, Length());
  if (from >= to) {
    return;
  }
  Fill(m_wanted, from, to, IndexOf(colour));
  // One range covers every paint since the last flush, so two far-apart paints also queue the
  // untouched positions between them; Flush skips those.
  if (HasPendingPaint()) {
    m_dirtyFrom = std::min(m_dirtyFrom, from);
    m_dirtyTo = std::max(m_dirtyTo, to);
  } else {
    m_dirtyFrom = from;
    m_dirtyTo = to;
  }
}

Rgb ColourShadow::ColourAt(int position) const {
  if (position < 0 || position >= Length()) {
    return HighlightScheme::White;
  }
  return m_palette[m_wanted[position]];
}

void ColourShadow::Flush(const RunSink& sink) {
  // Walks down from the end of the dirty range: each step finds the highest position that
  // changes, then stretches its colour downwards as long as the wanted colour stays the
  // same and every position that changes shows what the first one shows, keeping the
  // lowest position that changes as the start of the range.
  int position = m_dirtyTo - 1;
  while (position >= m_dirtyFrom) {
    if (m_wanted[position] == m_shown[position]) {
      --position;
      continue;
    }
    const ColourIndex colour = m_wanted[position];
    const ColourIndex shown = m_shown[position];
    const int end = position + 1;
    int start = position;
    // E.g. wanted AAAA over shown WAWB gives sink(3,4,A,B), then sink(0,3,A,W): position 1 already
    // shows A and is passed over.
    for (--position; position >= m_dirtyFrom && m_wanted[position] == colour; --position) {
      if (m_shown[position] == colour) {
        continue;
      }
      if (m_shown[position] != shown) {
        // The loop stops on this position without consuming it, so the outer loop starts the next
        // run here.
        break;
      }
      start = position;
    }
    sink(start, end, m_palette[colour], m_palette[shown]);
    Fill(m_shown, start, end, colour);
  }
  m_dirtyFrom = m_dirtyTo = 0;
}

ColourShadow::ColourIndex ColourShadow::IndexOf(Rgb colour) {
  auto found = std::find(m_palette.begin(), m_palette.end(), colour);
  if (found == m_palette.end()) {
    // A full palette first drops colours no position uses; only if all 256 are still in use does
    // the call throw.
    if (m_palette.size() == kPaletteCapacity) {
      CompactPalette();
    }
    if (m_palette.size() == kPaletteCapacity) {
      throw std::length_error("more distinct background colours than a text can hold");
    }
    m_palette.push_back(colour);
    found = m_palette.end() - 1;
  }
  return static_cast<ColourIndex>(found - m_palette.begin());
}

void ColourShadow::CompactPalette() {
  std::vector<bool> used(m_palette.size(), false);
  for (ColourIndex index : m_wanted) {
    used[index] = true;
  }
  for (ColourIndex index : m_shown) {
    used[index] = true;
  }
  std::vector<ColourIndex> renumbered(m_palette.size(), 0);
  std::vector<Rgb> kept;
  for (std::size_t index = 0; index < m_palette.size(); ++index) {
    if (!used[index]) {
      continue;
    }
    renumbered[index] = static_cast<ColourIndex>(kept.size());
    kept.push_back(m_palette[index]);
  }
  for (ColourIndex& index : m_wanted) {
    index = renumbered[index];
  }
  for (ColourIndex& index : m_shown) {
    index = renumbered[index];
  }
  m_palette = std::move(kept);
}

void ColourShadow::Fill(std::vector<ColourIndex>& colours, int from, int to, ColourIndex index) {
  std::fill(colours.begin() + from, colours.begin() + to, index);
}
