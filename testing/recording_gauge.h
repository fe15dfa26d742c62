#pragma once

#include <cstddef>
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

// The values a recording gauge was set to from its `first` record on, by when: before a
// painting that took the count from `start` to `end` began, while it went on, once it was over.
struct GaugeAroundPainting {
  std::vector<int> before, during, after;

  GaugeAroundPainting(const RecordingGauge& gauge, std::size_t first, int start, int end) {
    for (std::size_t i = first; i < gauge.Set().size(); ++i) {
      const auto [value, count] = gauge.Set()[i];
      (count == start ? before : count == end ? after : during).push_back(value);
    }
  }
  std::vector<int> All() const {
    std::vector<int> all = before;
    all.insert(all.end(), during.begin(), during.end());
    all.insert(all.end(), after.begin(), after.end());
    return all;
  }
};

// The values in the order set, one after the other equal ones collapsed.
inline std::vector<int> Changes(const std::vector<int>& values) {
  std::vector<int> changes;
  for (int value : values) {
    if (changes.empty() || changes.back() != value) {
      changes.push_back(value);
    }
  }
  return changes;
}

// Every value `shown` holds was set by the pass, in the same order (`set` holds the pass's
// values as a gauge in memory received them).
inline void ExpectSetInOrder(const std::vector<int>& shown, const std::vector<int>& set) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    while (next < set.size() && set[next] != shown[i]) {
      ++next;
    }
    ASSERT_LT(next, set.size()) << "value " << shown[i] << " at " << i
                                << " was not set by the pass there";
    ++next;
  }
}
