#pragma once

#include <utility>
#include <vector>

#include <wx/gauge.h>

#include <gtest/gtest.h>

// The toolkit's gauge, noting each value the program sets on it with a count the test keeps
// (for instance the ranges painted by then).
class RecordingGauge : public wxGauge {
 public:
  RecordingGauge(wxWindow* parent, const int& count)
      : wxGauge(parent, wxID_ANY, 100), m_count(count) {}
  void SetValue(int value) override {
    m_set.emplace_back(value, m_count);
    wxGauge::SetValue(value);
  }
  // Each value set and the count at that moment.
  const std::vector<std::pair<int, int>>& Set() const { return m_set; }

 private:
  const int& m_count;
  std::vector<std::pair<int, int>> m_set;
};

// The gauge followed a painting of `total` steps counted by the recording: every value but
// the last (the pass's final 0) was set once the painting had begun, none went back, and at
// least `atLeast` were set while it went on.
inline void ExpectFollowedThePainting(const RecordingGauge& gauge, int total, int atLeast) {
  const auto& set = gauge.Set();
  ASSERT_GE(set.size(), 2u);
  EXPECT_EQ(set.back().first, 0) << "the pass ends at 0";
  int previous = 0;
  int whilePainting = 0;
  for (std::size_t i = 0; i + 1 < set.size(); ++i) {
    const auto [value, done] = set[i];
    EXPECT_GT(done, 0) << "a value set before the painting, at " << i;
    EXPECT_GE(value, previous) << i;
    previous = value;
    whilePainting += done < total && value > 0 ? 1 : 0;
  }
  EXPECT_GE(whilePainting, atLeast);
}
