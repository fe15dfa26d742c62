#pragma once

#include <string>

#include "fuzz_check.h"
#include "memory_styled_surface.h"

// The first edition's in-memory editor, with the checks the real control makes: a range
// styled or read outside the text would fail the toolkit's assertion there.
class CheckedStyledSurface : public StyledSurface {
 public:
  explicit CheckedStyledSurface(std::string text) : m_memory(std::move(text)) {}

  MemoryStyledSurface& Memory() { return m_memory; }
  int Length() { return static_cast<int>(m_memory.GetText().size()); }

  std::string GetText() override { return m_memory.GetText(); }
  void SetStyle(int from, int to, const TextStyle& style) override {
    FUZZ_CHECK(0 <= from && from <= to && to <= Length());
    m_memory.SetStyle(from, to, style);
  }
  TextStyle GetStyle(int position) override {
    FUZZ_CHECK(0 <= position && position < Length());
    return m_memory.GetStyle(position);
  }
  void Show(bool show) override { m_memory.Show(show); }
  void SetSelection(int from, int to) override { m_memory.SetSelection(from, to); }

 private:
  MemoryStyledSurface m_memory;
};
