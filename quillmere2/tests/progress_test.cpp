/*
 * Checks how progress fractions reach the gauge and which steps of the shared counter move it.
 */
#include "progress.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "memory_progress_gauge.h"
#include "memory_text_surface.h"

namespace {

// The fraction is narrowed to float, scaled to percent and truncated. 0.7f and 0.9f lie just below
// their doubles, so they show 69 and 89.
TEST(Progress, FractionsAreShownInSinglePrecision) {
  struct Case {
    double fraction;
    int shown;
  } cases[] = {{0.0, 0},  {0.25, 25}, {0.5, 50}, {0.6, 60},
               {0.7, 69}, {0.8, 80},  {0.9, 89}, {0.99, 99}};
  for (const Case& c : cases) {
    MemoryProgressGauge gauge;
    ShowProgress(gauge, c.fraction);
    EXPECT_EQ(gauge.Values(), std::vector<int>{c.shown}) << c.fraction;
  }
}

TEST(Progress, StepsFallOnThePeriodOfTheSharedCounter) {
  // Take reads the counter before adding one. Ticks 98 and 99 are no multiple of 100 and tick 100
  // is. The counter, read after the steps object has left its scope, ends at 101.
  SetProgressTick(98);
  {
    ProgressSteps steps(100);
    EXPECT_FALSE(steps.Take());
    EXPECT_FALSE(steps.Take());
    EXPECT_TRUE(steps.Take());
  }
  EXPECT_EQ(GetProgressTick(), 101);
}

TEST(Progress, CounterWrapsAtTheLargestInt) {
  // One step from INT_MAX wraps the counter to INT_MIN.
  SetProgressTick(INT_MAX);
  {
    ProgressSteps steps(2000);
    steps.Take();
  }
  EXPECT_EQ(GetProgressTick(), INT_MIN);
}

// Every step moves the gauge exactly when the counter, read before the step, is a multiple of
// the period, across the wrap from the largest int to the smallest as well.
TEST(Progress, StepsMoveWhereTheCounterIsAMultipleOfThePeriod) {
  struct Case {
    int tickBefore;
    int period;
    int steps;
  } cases[] = {
      {0, 100, 250},
      {1997, 2000, 4500},
      {-150, 100, 400},
      {INT_MAX - 30, 100, 300},
      {INT_MAX - 5000, 2000, 9000},
      {INT_MAX - 2, 10000, 25000},
      {INT_MIN, 2000, 5000},
      {INT_MIN + 1, 100, 300},
      {5, 1, 10},
  };
  for (const Case& c : cases) {
    SetProgressTick(c.tickBefore);
    std::vector<int> moved;
    std::vector<int> expected;
    {
      ProgressSteps steps(c.period);
      // A reference tick kept beside the real one and wrapped through unsigned. With C++
      // remainder, -100 counts as a multiple of 100 and -150 does not.
      int tick = c.tickBefore;
      for (int k = 0; k < c.steps; ++k) {
        if (steps.Take()) {
          moved.push_back(k);
        }
        if (tick % c.period == 0) {
          expected.push_back(k);
        }
        tick = static_cast<int>(static_cast<unsigned>(tick) + 1u);
      }
    }
    EXPECT_EQ(moved, expected) << c.tickBefore << " / " << c.period;
    // The expected counter is summed in unsigned so that its wrap is defined.
    const unsigned tickAfter = static_cast<unsigned>(c.tickBefore) + static_cast<unsigned>(c.steps);
    EXPECT_EQ(GetProgressTick(), static_cast<int>(tickAfter)) << c.tickBefore;
  }
}

}  // namespace
