#pragma once

#include <vector>

#include "progress_gauge.h"

// A gauge that remembers every value it was given.
class MemoryProgressGauge : public ProgressGauge {
 public:
  void SetValue(int value) override { m_values.push_back(value); }
  const std::vector<int>& Values() const { return m_values; }
  void Clear() { m_values.clear(); }

 private:
  std::vector<int> m_values;
};
