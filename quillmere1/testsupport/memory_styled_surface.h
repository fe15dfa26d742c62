#pragma once

#include <string>
#include <vector>

#include "styled_surface.h"

// An editor in memory for tests and benchmarks: one full style per position, painted one
// call at a time, exactly as the calls come.
class MemoryStyledSurface : public StyledSurface {
 public:
  explicit MemoryStyledSurface(std::string text, const TextStyle& initialStyle = {});

  std::string GetText() override { return m_text; }
  // A range outside the text is a fault of the caller (the real control asserts): it throws
  // std::out_of_range.
  void SetStyle(int from, int to, const TextStyle& style) override;
  TextStyle GetStyle(int position) override;
  void Show(bool show) override { m_shown = show; }
  void SetSelection(int from, int to) override;

  bool IsShown() const { return m_shown; }
  const std::vector<TextStyle>& Styles() const { return m_styles; }
  int SelectionFrom() const { return m_selectionFrom; }
  int SelectionTo() const { return m_selectionTo; }
  int SetStyleCalls() const { return m_setStyleCalls; }

 private:
  std::string m_text;
  std::vector<TextStyle> m_styles;
  bool m_shown = true;
  int m_selectionFrom = 0;
  int m_selectionTo = 0;
  int m_setStyleCalls = 0;
};

// A gauge that remembers every value it was given.
class RecordingProgressBar : public ProgressBar {
 public:
  void SetValue(int value) override { m_values.push_back(value); }
  const std::vector<int>& Values() const { return m_values; }

 private:
  std::vector<int> m_values;
};
