/*
 * Builds the summary shown after a run from the analysis's word count and from the text's length.
 */
#include "text_statistics.h"

#include <algorithm>
#include <cstdint>

#include "analyse_text.h"

std::string DescribeProcessedText(const std::string& text) {
  const auto length = static_cast<std::int64_t>(text.size());
  const auto lineEnds = static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n'));
  const auto spaces = static_cast<std::int64_t>(std::count(text.begin(), text.end(), ' '));
  // Line ends come off both letter counts, blanks only off the first, tabs off neither; "ab c\n"
  // gives 3 and 4.
  return "Text processed. \n " + std::to_string(CountTextWords(text)) + " words\n " +
         std::to_string(length - lineEnds - spaces) + " letters (without spaces)\n " +
         std::to_string(length - lineEnds) + " letters (including spaces) \n";
}
