// "Quillmere.txt": 19 lines with CR LF ends on every platform, none after the last.
#include <fstream>
#include <string>
#include <string_view>

#include "file_replace.h"
#include "parameters.h"
#include "saturated_int.h"

namespace {

constexpr const char* kMinLettersKey = "Minimum number of letters";
constexpr const char* kWordsToForgetKey = "Words to forget";
constexpr const char* kIntermediateNumberKey = "Number (intermediate repetitions)";
constexpr const char* kIntermediateDistanceKey = "Distance (intermediate repetitions) in letters";
constexpr const char* kSmallDistanceKey = "Distance (small repetition) in letters";
constexpr const char* kSameBeginningActiveKey = "activate fonctionnality";
constexpr const char* kSameBeginningLettersKey = "Number of letters of word beggining";
constexpr const char* kSameBeginningPercentKey = "Percentage of word beginning";
constexpr const char* kSeparator = " = ";

std::string FormatParameterFile(const Parameters& p) {
  auto line = [](const char* key, const std::string& value) {
    return std::string("\r\n") + key + kSeparator + value;
  };
  auto number = [&](const char* key, int value) { return line(key, std::to_string(value)); };
  return std::string("\r\n# QUILLMERE PARAMETERS") + "\r\n#" +
         "\r\n\r\n# Words to process :" + number(kMinLettersKey, p.m_minLetters) +
         line(kWordsToForgetKey, p.m_wordsToForget) + "\r\n\r\n# intermediate repetitions :" +
         number(kIntermediateNumberKey, p.m_intermediateNumber) +
         number(kIntermediateDistanceKey, p.m_intermediateDistance) +
         "\r\n\r\n# Small repetitions :" + number(kSmallDistanceKey, p.m_smallDistance) +
         "\r\n\r\n# Similar words :" + number(kSameBeginningActiveKey, p.m_sameBeginningActive) +
         number(kSameBeginningLettersKey, p.m_sameBeginningLetters) +
         number(kSameBeginningPercentKey, p.m_sameBeginningPercent);
}

bool FindParameterLine(const std::string& fileName, const std::string& key, std::string& value) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return false;
  const std::string prefix = key + kSeparator;
  std::string line;
  while (std::getline(file, line)) {
    if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(prefix)) {
      value = line.substr(prefix.size());
      return true;
    }
  }
  return false;
}

}  // namespace

void Parameters::SaveParameters(const std::string& fileName) const {
  // A file that cannot be written keeps its earlier parameters; the user is not told.
  static_cast<void>(ReplaceFile(fileName, FormatParameterFile(*this)));
}

bool Parameters::LoadParameters(const std::string& fileName) {
  if (!std::ifstream(fileName, std::ios::binary)) return false;
  bool found = ReadParameterNumber(fileName, kMinLettersKey, m_minLetters);
  found = ReadParameterNumber(fileName, kIntermediateNumberKey, m_intermediateNumber) && found;
  found = ReadParameterNumber(fileName, kIntermediateDistanceKey, m_intermediateDistance) && found;
  found = ReadParameterNumber(fileName, kSmallDistanceKey, m_smallDistance) && found;
  found = ReadParameterText(fileName, kWordsToForgetKey, m_wordsToForget) && found;
  found = ReadParameterNumber(fileName, kSameBeginningActiveKey, m_sameBeginningActive) && found;
  found = ReadParameterNumber(fileName, kSameBeginningLettersKey, m_sameBeginningLetters) && found;
  found = ReadParameterNumber(fileName, kSameBeginningPercentKey, m_sameBeginningPercent) && found;
  ClampParameters();
  return found;
}

bool ReadParameterText(const std::string& fileName, const std::string& key, std::string& value) {
  return FindParameterLine(fileName, key, value);
}

bool ReadParameterNumber(const std::string& fileName, const std::string& key, int& value) {
  std::string text;
  if (!FindParameterLine(fileName, key, text)) return false;
  value = ParseSaturatedInt(text);
  return true;
}
