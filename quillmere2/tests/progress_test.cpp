#include "progress.h"

#include <climits>

#include <gtest/gtest.h>

#include "memory_text_surface.h"

namespace {

TEST(Progress, FractionsAreShownInSinglePrecision) {
  struct Case {
    double fraction;
    int shown;
  } cases[] = {{0.0, 0}, {0.25, 25}, {0.5, 50}, {0.6, 60}, {0.7, 69}, {0.8, 80}, {0.9, 89}, {0.99, 99}};
  for (const Case& c : cases) {
    MemoryProgressGauge gauge;
    ShowProgress(gauge, c.fraction);
    EXPECT_EQ(gauge.Values(), std::vector<int>{c.shown}) << c.fraction;
  }
}

TEST(Progress, StepsFallOnThePeriodOfTheSharedCounter) {
  SetProgressTick(98);
  EXPECT_FALSE(TakeProgressStep(100));
  EXPECT_FALSE(TakeProgressStep(100));
  EXPECT_TRUE(TakeProgressStep(100));
  EXPECT_EQ(GetProgressTick(), 101);
}

TEST(Progress, CounterWrapsAtTheLargestInt) {
  SetProgressTick(INT_MAX);
  TakeProgressStep(2000);
  EXPECT_EQ(GetProgressTick(), INT_MIN);
}

}  // namespace
