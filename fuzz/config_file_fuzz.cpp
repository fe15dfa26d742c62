// "config.txt" of the second edition. The input is read twice: as the bytes of a file that
// the program finds at start, and as a record that the program saves at exit.
#include <cstdint>
#include <initializer_list>
#include <string>

#include <wx/init.h>
#include <wx/log.h>

#include "config_file.h"
#include "configuration.h"
#include "configuration_fields.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "scratch_file.h"
#include "scratch_folder.h"

namespace {

bool SameRecord(const Configuration& a, const Configuration& b) {
  return a.m_skipActive == b.m_skipActive && a.m_skipNbLettersMin == b.m_skipNbLettersMin &&
         a.m_skipNbLettersMax == b.m_skipNbLettersMax && a.m_skipWords == b.m_skipWords &&
         a.m_sameActive == b.m_sameActive && a.m_sameNbLetters == b.m_sameNbLetters &&
         a.m_samePercent == b.m_samePercent && a.m_closeActive == b.m_closeActive &&
         a.m_closeDistance == b.m_closeDistance && a.m_distantActive == b.m_distantActive &&
         a.m_distantNb == b.m_distantNb && a.m_distantDistance == b.m_distantDistance &&
         a.m_wordsActive == b.m_wordsActive && a.m_wordsLetterMin == b.m_wordsLetterMin &&
         a.m_wordsLetterMax == b.m_wordsLetterMax && a.m_wordsList == b.m_wordsList &&
         a.m_wordsPartsList == b.m_wordsPartsList && a.m_phrasesActive == b.m_phrasesActive &&
         a.m_phrasesList == b.m_phrasesList && a.m_hiddenWords == b.m_hiddenWords;
}

bool IsClamped(const Configuration& config) {
  Configuration clamped = config;
  ClampConfiguration(clamped);
  return SameRecord(clamped, config);
}

// A fresh record whose numbers show whether a load touched them.
Configuration MarkedRecord() {
  Configuration config;
  for (int* field : NumberFields(config)) *field = -77;
  return config;
}

// A list item as the controls can hand it over: no byte that ends a line in the file, no NUL
// (a text control cannot hold one), and for words no blank.
std::string TakeItem(FuzzInput& input, bool phrase) {
  std::string item = input.TakeString(12);
  std::erase_if(item, [phrase](char c) { return c == '\n' || c == '\r' || (!phrase && c == ' '); });
  // A backslash and n inside a phrase is the file's phrase separator.
  for (auto at = item.find("\\n"); phrase && at != std::string::npos; at = item.find("\\n")) {
    item.erase(at + 1, 1);
  }
  return item;
}

WordList TakeList(FuzzInput& input, bool phrase) {
  WordList list(input.TakeByte() % 6);
  for (std::string& item : list) item = TakeItem(input, phrase);
  return list;
}

Configuration TakeRecord(FuzzInput& input) {
  Configuration config;
  for (int* field : NumberFields(config)) *field = input.TakeNumber();
  config.m_skipWords = TakeList(input, false);
  config.m_wordsList = TakeList(input, false);
  config.m_wordsPartsList = TakeList(input, false);
  config.m_phrasesList = TakeList(input, true);
  config.m_hiddenWords = TakeList(input, false);
  return config;
}

// What a load gives back for a saved record: numbers clamped, the items the reader drops
// gone, no hidden words.
Configuration ExpectedAfterLoad(Configuration config) {
  ClampConfiguration(config);
  for (WordList* list : {&config.m_skipWords, &config.m_wordsList, &config.m_wordsPartsList}) {
    std::erase(*list, std::string());
  }
  std::erase_if(config.m_phrasesList, [](const std::string& p) { return p.empty() || p == " "; });
  config.m_hiddenWords.clear();
  return config;
}

void CheckLoadOfAnyFile(const uint8_t* data, size_t size, const std::string& path) {
  WriteScratchFile(path, data, size);
  Configuration loaded = MarkedRecord();
  const bool complete = LoadConfiguration(loaded, path);
  if (size == 0) {
    FUZZ_CHECK(!complete);
    FUZZ_CHECK(SameRecord(loaded, MarkedRecord()));
  }
  if (!complete) return;
  FUZZ_CHECK(IsClamped(loaded));
  FUZZ_CHECK(loaded.m_hiddenWords.empty());
  // What was loaded survives the save at exit and the load at the next start.
  SaveConfiguration(loaded, path);
  Configuration again = MarkedRecord();
  FUZZ_CHECK(LoadConfiguration(again, path));
  FUZZ_CHECK(SameRecord(again, loaded));
}

void CheckSaveThenLoad(FuzzInput& input, const std::string& path) {
  const Configuration saved = TakeRecord(input);
  SaveConfiguration(saved, path);
  const std::string file = ReadBytes(path);
  FUZZ_CHECK(file.rfind("// Quillmere 2 configuration file\n", 0) == 0);
  FUZZ_CHECK(file.size() >= 3 && file.compare(file.size() - 3, 3, "\n\r\n") == 0);
  Configuration loaded = MarkedRecord();
  FUZZ_CHECK(LoadConfiguration(loaded, path));
  FUZZ_CHECK(SameRecord(loaded, ExpectedAfterLoad(saved)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static wxInitializer toolkit;
  static const std::string path = ScratchPath("config.txt");
  wxLogNull quiet;

  CheckLoadOfAnyFile(data, size, path);
  FuzzInput input(data, size);
  CheckSaveThenLoad(input, path);
  return 0;
}
