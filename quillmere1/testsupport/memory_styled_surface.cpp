/*
 * Keeps one style per character of the text, all set to the initial style at construction and
 * overwritten range by range; SetStyle counts only the calls that pass its range check, and the
 * selection is stored as given, unchecked.
 */
#include "memory_styled_surface.h"

#include <algorithm>
#include <stdexcept>

MemoryStyledSurface::MemoryStyledSurface(std::string text, const TextStyle& initialStyle)
    : m_text(std::move(text)), m_styles(m_text.size(), initialStyle) {}

void MemoryStyledSurface::SetStyle(int from, int to, const TextStyle& style) {
  if (from < 0 || to < from || static_cast<std::size_t>(to) > m_text.size()) {
    throw std::out_of_range("style range outside the text");
  }
  ++m_setStyleCalls;
  // Half-open range: from 2 and to 5 paints positions 2, 3 and 4, and from equal to to paints
  // nothing but still counts as a call.
  std::fill(m_styles.begin() + from, m_styles.begin() + to, style);
}

TextStyle MemoryStyledSurface::GetStyle(int position) {
  return m_styles.at(static_cast<std::size_t>(position));
}

void MemoryStyledSurface::SetSelection(int from, int to) {
  m_selectionFrom = from;
  m_selectionTo = to;
}
