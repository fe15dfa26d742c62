#include "config_file.h"

#include <algorithm>
#include <string>

#include <wx/log.h>
#include <wx/strconv.h>

#include "file_replace.h"
#include "line_ends.h"
#include "regular_file.h"
#include "saturated_int.h"
#include "ui_texts.h"

namespace {

const std::string kKeySeparator = " = ";
const std::string kPhraseSeparator = "\\n";

wxString FileName(const std::string& bytes) {
  return wxString(bytes.data(), *wxConvFileName, bytes.size());
}

// The file's lines without their ends, every byte as it is (a byte-order mark stays in the
// first line): a line ends at LF, CR LF or a lone CR, and a last line without an end counts.
ConfigLines FileLines(const std::string& bytes) {
  const std::string text = WithLineFeeds(bytes);
  ConfigLines lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool IsPhraseList(const ConfigurationOption& option) { return option.kind == OptionKind::kPhrases; }

// Each section but the first follows an empty line.
std::string ConfigurationText(const Configuration& config) {
  std::string text = "// Quillmere 2 configuration file\n";
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.kind == OptionKind::kSwitch && &option != &kConfigurationOptions.front()) {
      text += "\n";
    }
    const std::string value =
        option.number != nullptr
            ? std::to_string(config.*option.number)
            : JoinList(config.*option.list, IsPhraseList(option) ? kPhraseSeparator : " ");
    text += std::string(option.key) + kKeySeparator + value + "\n";
  }
  return text;
}

}  // namespace

void SaveConfiguration(const Configuration& config, const std::string& fileName) {
  const wxString name = FileName(fileName);
  // The DOS line end after the last LF is part of the file's format on every platform.
  switch (ReplaceFile(fileName, ConfigurationText(config) + "\r\n")) {
    case ReplaceOutcome::kReplaced:
      break;
    case ReplaceOutcome::kIsFolder:
      wxLogError("The options were not saved: \"%s\" is a folder.", name);
      break;
    case ReplaceOutcome::kNotAFile:
      wxLogError("The options were not saved: \"%s\" is not a file.", name);
      break;
    case ReplaceOutcome::kReadOnly:
      wxLogError("The options were not saved: \"%s\" is read-only.", name);
      break;
    case ReplaceOutcome::kFailed:
      wxLogError("The options could not be saved to \"%s\".", name);
      break;
  }
}

void SetDefaultConfiguration(Configuration& config) {
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.number != nullptr) {
      config.*option.number = option.defaultValue;
    } else {
      SplitWordList(GetUiText(option.defaultValue), IsPhraseList(option) ? "\n" : " ",
                    config.*option.list);
    }
  }
  config.m_hiddenWords.clear();
}

bool LoadConfiguration(Configuration& config, const std::string& fileName) {
  std::string bytes;
  switch (ReadRegularFile(fileName, bytes)) {
    case FileRead::kRead:
      break;
    case FileRead::kNoFile:  // the save of the defaults that follows reports a folder or a FIFO
      return false;
    case FileRead::kUnreadable:
      wxLogError("The options could not be read from \"%s\".", FileName(fileName));
      return false;
  }
  const ConfigLines lines = FileLines(bytes);
  if (lines.empty()) {
    return false;
  }

  // Every key is read, even after a missing one, so the record is as full as the file.
  bool found = true;
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.number != nullptr) {
      found &= ReadConfigInt(lines, option.key, config.*option.number);
    } else if (IsPhraseList(option)) {
      found &= ReadConfigPhraseList(lines, option.key, config.*option.list);
    } else {
      found &= ReadConfigWordList(lines, option.key, config.*option.list);
    }
  }
  ClampConfiguration(config);
  return found;
}

bool FindConfigValue(const ConfigLines& lines, const std::string& key, std::string& value) {
  for (const std::string& line : lines) {
    const std::size_t at = line.find(kKeySeparator);
    if (at != std::string::npos && line.compare(0, at, key) == 0) {
      value = line.substr(at + kKeySeparator.size());
      return true;
    }
  }
  return false;
}

bool ReadConfigInt(const ConfigLines& lines, const std::string& key, int& field) {
  std::string value;
  if (!FindConfigValue(lines, key, value)) {
    return false;
  }
  field = ParseSaturatedInt(value);
  return true;
}

bool ReadConfigWordList(const ConfigLines& lines, const std::string& key, WordList& list) {
  std::string value;
  if (!FindConfigValue(lines, key, value)) {
    return false;
  }
  ReplaceAll(value, "\n", " ");
  SplitByChar(value, ' ', list);
  return true;
}

bool ReadConfigPhraseList(const ConfigLines& lines, const std::string& key, WordList& list) {
  std::string value;
  if (!FindConfigValue(lines, key, value)) {
    return false;
  }
  ReplaceAll(value, kPhraseSeparator, "\n");
  SplitByChar(value, '\n', list);
  return true;
}
