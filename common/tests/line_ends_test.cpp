#include "line_ends.h"

#include <gtest/gtest.h>

TEST(LineEnds, EveryLineBreakBecomesOneLineFeed) {
  const struct {
    const char* text;
    const char* kept;
  } cases[] = {
      {"", ""},
      {"no break", "no break"},
      {"a\r\nb", "a\nb"},
      {"a\rb", "a\nb"},
      {"a\nb", "a\nb"},
      {"a\r\r\nb", "a\n\nb"},  // a lone CR before a CR LF
      {"a\n\rb", "a\n\nb"},    // LF CR is two breaks
      {"\r\n\r\n", "\n\n"},
      {"end\r", "end\n"},  // a CR at the end of a piece of text
      {"\xE9t\xE9\r\n", "\xE9t\xE9\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithLineFeeds(c.text), c.kept) << c.text;
  }
}
