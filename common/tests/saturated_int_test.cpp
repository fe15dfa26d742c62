/*
 * Checks that ParseSaturatedInt reads text as atoi does (leading whitespace, one optional sign,
 * digits up to the first other character) and clamps any value beyond int's range to INT_MIN or
 * INT_MAX.
 */
#include "saturated_int.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(ParseSaturatedInt, FollowsAtoiAndSaturates) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {" \t-12x", -12},
      {"+7", 7},
      {"- 3", 0},
      {"--5", 0},
      {"0012", 12},
      {"\n\v\f\r5", 5},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"-99999999999999999999", INT_MIN},
      {"99999999999999999999999999", INT_MAX},
      {"2147483648 words 7", INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSaturatedInt(c.text), c.expected) << c.text;
  }
}

}  // namespace
