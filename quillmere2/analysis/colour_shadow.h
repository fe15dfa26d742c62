#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "highlight_scheme.h"

// An exact copy of the background colour of every position of a text control, beside a
// copy of what the control itself shows at the moment. Paints land in the copy only; a
// flush hands the control just the ranges whose colour differs from what it shows.
//
// The rich text control paints ranges in ascending order about a hundred times slower
// than in descending order, and only the last colour of a position is ever seen, so a
// whole run of paints can be kept here and handed over at once, from the end of the text
// towards its start.
//
// A position costs two bytes: an index into a small palette of colours for each copy.
class ColourShadow {
 public:
  // Receives one range [from, to) to paint `colour`; ranges come in descending order of
  // start. Every position of the range that changes shows `shown` until then; the others
  // show `colour` already.
  using RunSink = std::function<void(int from, int to, Rgb colour, Rgb shown)>;

  // Starts over with `length` positions, all white, that the control shows as white.
  void Reset(int length);
  // Records that the control shows `colour` on [from, to), as read from the control.
  void Adopt(int from, int to, Rgb colour);

  // Paints [from, to) in the copy; the part outside the text is ignored.
  void Paint(int from, int to, Rgb colour);
  // The colour of a position; outside the text, white.
  Rgb ColourAt(int position) const;
  int Length() const { return static_cast<int>(m_wanted.size()); }

  bool HasPendingPaint() const { return m_dirtyFrom < m_dirtyTo; }
  // The positions painted since the last flush lie inside [first, second).
  std::pair<int, int> PendingRange() const { return {m_dirtyFrom, m_dirtyTo}; }
  // Hands the control every maximal run of one colour that it does not show yet over which
  // the positions that change show one same colour, trimmed to the positions that change,
  // and takes them as shown.
  void Flush(const RunSink& sink);

 private:
  using ColourIndex = std::uint8_t;

  ColourIndex IndexOf(Rgb colour);
  // Frees the palette entries that no position uses any more.
  void CompactPalette();
  void Fill(std::vector<ColourIndex>& colours, int from, int to, ColourIndex index);

  std::vector<Rgb> m_palette{HighlightScheme::White};
  std::vector<ColourIndex> m_wanted;
  std::vector<ColourIndex> m_shown;
  // The positions painted since the last flush lie inside [m_dirtyFrom, m_dirtyTo).
  int m_dirtyFrom = 0;
  int m_dirtyTo = 0;
};
