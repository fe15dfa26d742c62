#include "config_file.h"

#include <string>

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/textfile.h>

#include "file_replace.h"
#include "saturated_int.h"
#include "ui_texts.h"

namespace {

const std::string kKeySeparator = " = ";
const std::string kPhraseSeparator = "\\n";

wxString FileName(const std::string& bytes) {
  return wxString(bytes.data(), *wxConvFileName, bytes.size());
}

// The file is read as Latin-1, one character per byte, so every Windows-1252 byte of a
// word list comes back as it was written.
const wxMBConv& FileConverter() { return wxConvISO8859_1; }

std::string LineBytes(const wxString& text) {
  const wxScopedCharBuffer bytes = text.mb_str(FileConverter());
  return std::string(bytes.data(), bytes.length());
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
  const wxString name = FileName(fileName);
  if (!wxFileExists(name)) {
    return false;
  }
  wxTextFile file;
  file.Open(name, FileConverter());  // a file that cannot be opened has no lines
  if (file.GetLineCount() == 0) {
    return false;
  }

  ConfigLines lines;
  lines.reserve(file.GetLineCount());
  for (std::size_t i = 0; i < file.GetLineCount(); ++i) {
    lines.push_back(LineBytes(file[i]));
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
