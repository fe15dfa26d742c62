// "Quillmere.txt": 19 lines with CR LF ends on every platform, none after the last.
#include <string>
#include <string_view>
#include <type_traits>

#include "file_replace.h"
#include "parameters.h"
#include "regular_file.h"
#include "saturated_int.h"

namespace {

constexpr const char* kSeparator = " = ";

template <typename Member>
const char* KeyOf(Member Parameters::*member) {
  for (const ParameterOption& option : kParameterOptions) {
    if constexpr (std::is_same_v<Member, int>) {
      if (option.number == member) {
        return option.key;
      }
    } else {
      if (option.text == member) {
        return option.key;
      }
    }
  }
  return "";
}

std::string FormatParameterFile(const Parameters& p) {
  auto number = [&p](int Parameters::*member) {
    return std::string("\r\n") + KeyOf(member) + kSeparator + std::to_string(p.*member);
  };
  auto text = [&p](std::string Parameters::*member) {
    return std::string("\r\n") + KeyOf(member) + kSeparator + p.*member;
  };
  return std::string("\r\n# QUILLMERE PARAMETERS") + "\r\n#" +
         "\r\n\r\n# Words to process :" + number(&Parameters::m_minLetters) +
         text(&Parameters::m_wordsToForget) +
         "\r\n\r\n# intermediate repetitions :" + number(&Parameters::m_intermediateNumber) +
         number(&Parameters::m_intermediateDistance) +
         "\r\n\r\n# Small repetitions :" + number(&Parameters::m_smallDistance) +
         "\r\n\r\n# Similar words :" + number(&Parameters::m_sameBeginningActive) +
         number(&Parameters::m_sameBeginningLetters) + number(&Parameters::m_sameBeginningPercent);
}

// A line ends at LF; a CR before that LF belongs to the line end, while the last line, which
// needs no line end, keeps a CR at its end.
bool FindParameterLine(const std::string& fileName, const std::string& key, std::string& value) {
  std::string bytes;
  if (ReadRegularFile(fileName, bytes) != FileRead::kRead) {
    return false;
  }
  const std::string prefix = key + kSeparator;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t lineFeed = bytes.find('\n', start);
    const std::size_t end = lineFeed == std::string::npos ? bytes.size() : lineFeed;
    std::string_view line(bytes.data() + start, end - start);
    if (lineFeed != std::string::npos && line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    if (line.starts_with(prefix)) {
      value = line.substr(prefix.size());
      return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

void Parameters::SaveParameters(const std::string& fileName) const {
  // A file that cannot be written keeps its earlier parameters; the user is not told.
  static_cast<void>(ReplaceFile(fileName, FormatParameterFile(*this)));
}

bool Parameters::LoadParameters(const std::string& fileName) {
  if (!CanReadRegularFile(fileName)) {
    return false;
  }
  // Every key is read, even after a missing one.
  bool found = true;
  for (const ParameterOption& option : kParameterOptions) {
    const bool read = option.number != nullptr
                          ? ReadParameterNumber(fileName, option.key, this->*option.number)
                          : ReadParameterText(fileName, option.key, this->*option.text);
    found = found && read;
  }
  ClampParameters();
  return found;
}

bool ReadParameterText(const std::string& fileName, const std::string& key, std::string& value) {
  return FindParameterLine(fileName, key, value);
}

bool ReadParameterNumber(const std::string& fileName, const std::string& key, int& value) {
  std::string text;
  if (!FindParameterLine(fileName, key, text)) {
    return false;
  }
  value = ParseSaturatedInt(text);
  return true;
}
