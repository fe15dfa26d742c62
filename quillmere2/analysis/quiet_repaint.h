#pragma once

#include "text_surface.h"

// Hides a control while it is repainted and puts its vertical scroll position back after,
// so the user sees one change instead of every paint.
class QuietRepaint {
 public:
  explicit QuietRepaint(TextSurface& surface)
      : m_surface(surface), m_scrollPos(surface.GetScrollPos()) {
    m_surface.Show(false);
  }
  ~QuietRepaint() {
    m_surface.SetScrollPos(m_scrollPos);
    m_surface.Show(true);
  }
  QuietRepaint(const QuietRepaint&) = delete;
  QuietRepaint& operator=(const QuietRepaint&) = delete;

 private:
  TextSurface& m_surface;
  int m_scrollPos;
};
