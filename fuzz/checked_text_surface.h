#pragma once

#include <string>

#include "fuzz_check.h"
#include "memory_text_surface.h"

// The second edition's in-memory control, with the checks the real control makes: a range
// painted or read outside the text would fail the toolkit's assertion there.
class CheckedTextSurface : public TextSurface {
 public:
  explicit CheckedTextSurface(std::string text) : m_memory(std::move(text)) {}

  MemoryTextSurface& Memory() { return m_memory; }
  int Length() { return static_cast<int>(m_memory.GetText().size()); }

  std::string GetText() override { return m_memory.GetText(); }
  void PaintBackground(int from, int to, Rgb colour) override {
    FUZZ_CHECK(0 <= from && from <= to && to <= Length());
    m_memory.PaintBackground(from, to, colour);
  }
  // The end of the text is a position too: the run reads one byte past a word of one byte.
  Rgb GetBackground(int position) override {
    FUZZ_CHECK(0 <= position && position <= Length());
    return m_memory.GetBackground(position);
  }
  int GetScrollPos() override { return m_memory.GetScrollPos(); }
  void SetScrollPos(int position) override { m_memory.SetScrollPos(position); }
  void Show(bool show) override { m_memory.Show(show); }
  bool IsShown() override { return m_memory.IsShown(); }
  void SetSelection(int from, int to) override {
    FUZZ_CHECK(0 <= from && from <= to && to <= Length());
    m_memory.SetSelection(from, to);
  }

 private:
  MemoryTextSurface m_memory;
};
