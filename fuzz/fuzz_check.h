#pragma once

#include <cstdio>
#include <cstdlib>

#include "progress_gauge.h"

// A broken invariant ends the process, so libFuzzer keeps the input as a crash and the
// replay test fails.
#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)

// A gauge of range 0 to 100 that asserts every value it is given lies in it.
class CheckedGauge : public ProgressGauge {
 public:
  void SetValue(int value) override {
    FUZZ_CHECK(0 <= value && value <= 100);
    m_last = value;
  }
  int Last() const { return m_last; }

 private:
  int m_last = 0;
};
