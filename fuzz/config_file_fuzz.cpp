// "config.txt" of the second edition. The input is read twice: as the bytes of a file that
// the program finds at start, and as a record that the program saves at exit.
#include <cstdint>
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

bool IsClamped(const Configuration& config) {
  Configuration clamped = config;
  ClampConfiguration(clamped);
  return SameRecord(clamped, config);
}

// A fresh record whose numbers show whether a load touched them.
Configuration MarkedRecord() {
  Configuration config;
  for (int* field : NumberFields(config)) {
    *field = -77;
  }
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
  for (std::string& item : list) {
    item = TakeItem(input, phrase);
  }
  return list;
}

Configuration TakeRecord(FuzzInput& input) {
  Configuration config;
  for (int* field : NumberFields(config)) {
    *field = input.TakeNumber();
  }
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.list != nullptr) {
      config.*option.list = TakeList(input, option.kind == OptionKind::kPhrases);
    }
  }
  config.m_hiddenWords = TakeList(input, false);
  return config;
}

// What a load gives back for a saved record: numbers clamped, the items the reader drops
// gone, no hidden words.
Configuration ExpectedAfterLoad(Configuration config) {
  ClampConfiguration(config);
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.kind == OptionKind::kWords) {
      std::erase(config.*option.list, std::string());
    }
  }
  std::erase_if(config.m_phrasesList, [](const std::string& p) { return p.empty() || p == " "; });
  config.m_hiddenWords.clear();
  return config;
}

void CheckLoadOfAnyFile(const std::uint8_t* data, std::size_t size, const std::string& path) {
  WriteScratchFile(path, data, size);
  Configuration loaded = MarkedRecord();
  const bool complete = LoadConfiguration(loaded, path);
  if (size == 0) {
    FUZZ_CHECK(!complete);
    FUZZ_CHECK(SameRecord(loaded, MarkedRecord()));
  }
  if (!complete) {
    return;
  }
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wxInitializer toolkit;
  static const std::string path = ScratchPath("config.txt");
  wxLogNull quiet;

  CheckLoadOfAnyFile(data, size, path);
  FuzzInput input(data, size);
  CheckSaveThenLoad(input, path);
  return 0;
}
