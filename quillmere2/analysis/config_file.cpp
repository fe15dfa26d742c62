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

std::string IntLine(const char* key, int value) {
  return std::string(key) + kKeySeparator + std::to_string(value) + "\n";
}

std::string ListLine(const char* key, const WordList& list, const std::string& separator) {
  return std::string(key) + kKeySeparator + JoinList(list, separator) + "\n";
}

std::string ConfigurationText(const Configuration& config) {
  std::string text = "// Quillmere 2 configuration file\n";
  text += IntLine("m_skipActive", config.m_skipActive);
  text += IntLine("m_skipNbLettersMin", config.m_skipNbLettersMin);
  text += IntLine("m_skipNbLettersMax", config.m_skipNbLettersMax);
  text += ListLine("m_skipWords", config.m_skipWords, " ");
  text += "\n";
  text += IntLine("m_sameActive", config.m_sameActive);
  text += IntLine("m_sameNbLetters", config.m_sameNbLetters);
  text += IntLine("m_samePercent", config.m_samePercent);
  text += "\n";
  text += IntLine("m_closeActive", config.m_closeActive);
  text += IntLine("m_closeDistance", config.m_closeDistance);
  text += "\n";
  text += IntLine("m_distantActive", config.m_distantActive);
  text += IntLine("m_distantNb", config.m_distantNb);
  text += IntLine("m_distantDistance", config.m_distantDistance);
  text += "\n";
  text += IntLine("m_wordsActive", config.m_wordsActive);
  text += IntLine("m_wordsLetterMin", config.m_wordsLetterMin);
  text += IntLine("m_wordsLetterMax", config.m_wordsLetterMax);
  text += ListLine("m_wordsList", config.m_wordsList, " ");
  text += ListLine("m_wordsPartsList", config.m_wordsPartsList, " ");
  text += "\n";
  text += IntLine("m_phrasesActive", config.m_phrasesActive);
  text += ListLine("m_phrasesList", config.m_phrasesList, kPhraseSeparator);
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
    case ReplaceOutcome::kReadOnly:
      wxLogError("The options were not saved: \"%s\" is read-only.", name);
      break;
    case ReplaceOutcome::kFailed:
      wxLogError("The options could not be saved to \"%s\".", name);
      break;
  }
}

void SetDefaultConfiguration(Configuration& config) {
  config.m_skipActive = 1;
  config.m_skipNbLettersMin = 4;
  config.m_skipNbLettersMax = 99;
  SplitWordList(GetUiText(20), " ", config.m_skipWords);
  config.m_sameActive = 1;
  config.m_sameNbLetters = 4;
  config.m_samePercent = 50;
  config.m_closeActive = 1;
  config.m_closeDistance = 100;
  config.m_distantActive = 1;
  config.m_distantNb = 6;
  config.m_distantDistance = 1500;
  config.m_wordsActive = 0;
  config.m_wordsLetterMin = 99;
  config.m_wordsLetterMax = 99;
  SplitWordList(GetUiText(46), " ", config.m_wordsList);
  SplitWordList(GetUiText(48), " ", config.m_wordsPartsList);
  config.m_phrasesActive = 0;
  SplitWordList(GetUiText(54), "\n", config.m_phrasesList);
  config.m_hiddenWords.clear();
}

bool LoadConfiguration(Configuration& config, const std::string& fileName) {
  const wxString name = FileName(fileName);
  if (!wxFileExists(name)) return false;
  wxTextFile file;
  file.Open(name, FileConverter());  // a file that cannot be opened has no lines
  if (file.GetLineCount() == 0) return false;

  ConfigLines lines;
  lines.reserve(file.GetLineCount());
  for (std::size_t i = 0; i < file.GetLineCount(); ++i) lines.push_back(LineBytes(file[i]));

  // Every key is read, even after a missing one, so the record is as full as the file.
  bool found = true;
  found &= ReadConfigInt(lines, "m_skipActive", config.m_skipActive);
  found &= ReadConfigInt(lines, "m_skipNbLettersMin", config.m_skipNbLettersMin);
  found &= ReadConfigInt(lines, "m_skipNbLettersMax", config.m_skipNbLettersMax);
  found &= ReadConfigWordList(lines, "m_skipWords", config.m_skipWords);
  found &= ReadConfigInt(lines, "m_sameActive", config.m_sameActive);
  found &= ReadConfigInt(lines, "m_sameNbLetters", config.m_sameNbLetters);
  found &= ReadConfigInt(lines, "m_samePercent", config.m_samePercent);
  found &= ReadConfigInt(lines, "m_closeActive", config.m_closeActive);
  found &= ReadConfigInt(lines, "m_closeDistance", config.m_closeDistance);
  found &= ReadConfigInt(lines, "m_distantActive", config.m_distantActive);
  found &= ReadConfigInt(lines, "m_distantNb", config.m_distantNb);
  found &= ReadConfigInt(lines, "m_distantDistance", config.m_distantDistance);
  found &= ReadConfigInt(lines, "m_wordsActive", config.m_wordsActive);
  found &= ReadConfigInt(lines, "m_wordsLetterMin", config.m_wordsLetterMin);
  found &= ReadConfigInt(lines, "m_wordsLetterMax", config.m_wordsLetterMax);
  found &= ReadConfigWordList(lines, "m_wordsList", config.m_wordsList);
  found &= ReadConfigWordList(lines, "m_wordsPartsList", config.m_wordsPartsList);
  found &= ReadConfigInt(lines, "m_phrasesActive", config.m_phrasesActive);
  found &= ReadConfigPhraseList(lines, "m_phrasesList", config.m_phrasesList);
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
  if (!FindConfigValue(lines, key, value)) return false;
  field = ParseSaturatedInt(value);
  return true;
}

bool ReadConfigWordList(const ConfigLines& lines, const std::string& key, WordList& list) {
  std::string value;
  if (!FindConfigValue(lines, key, value)) return false;
  ReplaceAll(value, "\n", " ");
  SplitByChar(value, ' ', list);
  return true;
}

bool ReadConfigPhraseList(const ConfigLines& lines, const std::string& key, WordList& list) {
  std::string value;
  if (!FindConfigValue(lines, key, value)) return false;
  ReplaceAll(value, kPhraseSeparator, "\n");
  SplitByChar(value, '\n', list);
  return true;
}
