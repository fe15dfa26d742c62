#pragma once

#include <string>
#include <vector>

#include "text_surface.h"

// A text control held in memory: the text, one background colour per position, and what the
// analysis did to it, for tests and benchmarks.
class MemoryTextSurface : public TextSurface {
 public:
  struct Paint {
    int from;
    int to;
    Rgb colour;
    bool whileShown;
    friend bool operator==(const Paint&, const Paint&) = default;
  };

  explicit MemoryTextSurface(std::string text = {});

  // Replaces the text; every position turns white, as a new value drops every style.
  void SetText(std::string text);
  const std::vector<Rgb>& Backgrounds() const { return m_backgrounds; }
  // Every paint asked for, in order, as asked (before clipping to the text).
  const std::vector<Paint>& Paints() const { return m_paints; }
  void ClearPaints() { m_paints.clear(); }
  int SelectionFrom() const { return m_selectionFrom; }
  int SelectionTo() const { return m_selectionTo; }

  std::string GetText() override { return m_text; }
  // Paints only inside the text, as the real control asserts on a range past its end.
  void PaintBackground(int from, int to, Rgb colour) override;
  Rgb GetBackground(int position) override;
  int GetScrollPos() override { return m_scrollPos; }
  void SetScrollPos(int position) override { m_scrollPos = position; }
  void Show(bool show) override { m_shown = show; }
  bool IsShown() override { return m_shown; }
  void SetSelection(int from, int to) override;

 private:
  std::string m_text;
  std::vector<Rgb> m_backgrounds;
  std::vector<Paint> m_paints;
  int m_scrollPos = 0;
  bool m_shown = true;
  int m_selectionFrom = 0;
  int m_selectionTo = 0;
};

// A gauge that remembers every value it was given.
class MemoryProgressGauge : public ProgressGauge {
 public:
  void SetValue(int value) override { m_values.push_back(value); }
  const std::vector<int>& Values() const { return m_values; }
  void Clear() { m_values.clear(); }

 private:
  std::vector<int> m_values;
};
