// The first edition's Process and clicks on the in-memory editor, with the parameters as the
// option fields hand them over: never clamped, so 0, negative and huge numbers arrive too.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "analyse_text.h"
#include "checked_styled_surface.h"
#include "click_marking.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "letters.h"
#include "parameter_fields.h"
#include "parameters.h"
#include "text_styles.h"

namespace {

Parameters TakeParameters(FuzzInput& input) {
  Parameters parameters;
  for (int* field : NumberFields(parameters)) {
    *field = input.TakeNumber();
  }
  parameters.m_wordsToForget = input.TakeString(40);
  return parameters;
}

bool IsListedWord(const std::string& word) {
  if (word.empty()) {
    return false;
  }
  for (char c : word) {
    if (!IsLetter(c) || (c >= 'A' && c <= 'Z')) {
      return false;
    }
  }
  return true;
}

// Twelve "%d : %s" lines a column, the next column only when this one is full; a full
// column's last line has no line end, every other line has one. Counts fall from the first
// column's first line to the last column's last line, and no word stands twice.
void CheckColumns(const ColumnTexts& columns, const Parameters& parameters) {
  std::set<std::string> words;
  std::int64_t lastCount = -1;
  bool earlierColumnFull = true;
  for (const std::string& column : columns) {
    if (!earlierColumnFull) {
      FUZZ_CHECK(column.empty());
    }
    int lines = 0;
    std::size_t from = 0;
    while (from < column.size()) {
      const std::size_t end = column.find('\n', from);
      const std::string line = column.substr(from, end == std::string::npos ? end : end - from);
      ++lines;
      FUZZ_CHECK(lines <= 12);
      FUZZ_CHECK((end == std::string::npos) == (lines == 12));
      from = end == std::string::npos ? column.size() : end + 1;

      const std::size_t colon = line.find(" : ");
      FUZZ_CHECK(colon != std::string::npos && colon > 0);
      const std::string count = line.substr(0, colon);
      FUZZ_CHECK(count.find_first_not_of("0123456789") == std::string::npos);
      FUZZ_CHECK(count.size() == 1 || count[0] != '0');
      const std::int64_t value = std::stoll(count);
      FUZZ_CHECK(lastCount < 0 || value <= lastCount);
      lastCount = value;
      const std::string word = line.substr(colon + 3);
      FUZZ_CHECK(IsListedWord(word));
      FUZZ_CHECK(static_cast<std::int64_t>(word.size()) >= parameters.m_minLetters);
      FUZZ_CHECK(words.insert(word).second);
    }
    earlierColumnFull = lines == 12;
  }
}

// After a run every character has the neutral style or the style of a repetition.
void CheckRunStyles(CheckedStyledSurface& editor) {
  const TextStyle neutral = MakeNeutralStyle();
  for (const TextStyle& style : editor.Memory().Styles()) {
    if (style == neutral) {
      continue;
    }
    FUZZ_CHECK(style.bold && style.pointSize == 10);
    FUZZ_CHECK((style.italic && !style.underlined && style.background == IntermediateBackground) ||
               (style.underlined && !style.italic && style.background == SmallBackground));
  }
}

// Clicks change backgrounds only, to the click mark or back to what a run gave.
void CheckClickStyles(CheckedStyledSurface& editor) {
  for (const TextStyle& style : editor.Memory().Styles()) {
    const RgbColour b = style.background;
    FUZZ_CHECK(b == kWhite || b == IntermediateBackground || b == SmallBackground ||
               b == ClickMarkBackground);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const Parameters parameters = TakeParameters(input);
  std::vector<std::pair<std::uint8_t, int>> clicks(input.TakeByte() % 6);
  for (auto& [target, spot] : clicks) {
    target = input.TakeByte();
    spot = input.TakeByte() << 8;
    spot |= input.TakeByte();
  }
  CheckedStyledSurface editor(input.TakeRest());

  CheckedGauge gauge;
  ColumnTexts columns = {"old", "old", "old", "old"};
  AnalyseText(editor, parameters, gauge, columns);
  FUZZ_CHECK(gauge.Last() == 0);
  FUZZ_CHECK(editor.Memory().IsShown());
  CheckColumns(columns, parameters);
  CheckRunStyles(editor);

  std::string markedWord;
  for (const auto& [target, spot] : clicks) {
    // Any position, the hit test's "no character here" included.
    const int column = target % 5;
    const std::string& clicked = column == 4 ? editor.GetText() : columns[column];
    const int position = spot % (static_cast<int>(clicked.size()) + 3) - 1;
    if (column == 4) {
      MarkClickedEditorWord(markedWord, editor, position, parameters, gauge);
    } else {
      MarkClickedColumnWord(markedWord, columns[column], editor, position, parameters, gauge);
    }
    FUZZ_CHECK(markedWord.empty() ||
               static_cast<std::int64_t>(markedWord.size()) >= parameters.m_minLetters);
    FUZZ_CHECK(gauge.Last() == 0);
    FUZZ_CHECK(editor.Memory().IsShown());
    CheckClickStyles(editor);
  }
  return 0;
}
