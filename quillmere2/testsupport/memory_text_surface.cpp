/*
 * Keeps the text with one background per position and logs each paint request as asked, before
 * clipping it to fill the text; reads outside the text give white.
 */
#include "memory_text_surface.h"

#include <algorithm>
#include <utility>

MemoryTextSurface::MemoryTextSurface(std::string text) { SetText(std::move(text)); }

void MemoryTextSurface::SetText(std::string text) {
  m_text = std::move(text);
  m_backgrounds.assign(m_text.size(), HighlightScheme::White);
}

void MemoryTextSurface::PaintBackground(int from, int to, Rgb colour) {
  m_paints.push_back({from, to, colour, m_shown});
  const int size = static_cast<int>(m_text.size());
  const int begin = std::clamp(from, 0, size);
  // End is clamped to at least begin, so a reversed range paints nothing; 2 to 9 on five
  // characters fills 2 to 5.
  const int end = std::clamp(to, begin, size);
  std::fill(m_backgrounds.begin() + begin, m_backgrounds.begin() + end, colour);
}

Rgb MemoryTextSurface::GetBackground(int position) {
  if (position < 0 || position >= static_cast<int>(m_text.size())) {
    return HighlightScheme::White;
  }
  return m_backgrounds[static_cast<std::size_t>(position)];
}

void MemoryTextSurface::SetSelection(int from, int to) {
  m_selectionFrom = from;
  m_selectionTo = to;
}
