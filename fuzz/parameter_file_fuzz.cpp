// "Quillmere.txt" of the first edition. The input is read twice: as the bytes of a file that
// the program finds at start, and as a record that the program saves at exit.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "parameter_fields.h"
#include "parameters.h"
#include "scratch_file.h"
#include "scratch_folder.h"

namespace {

Parameters Clamped(Parameters parameters) {
  parameters.ClampParameters();
  return parameters;
}

// A record whose every field shows whether a load touched it.
Parameters MarkedRecord() {
  Parameters parameters;
  for (int* field : NumberFields(parameters)) {
    *field = -77;
  }
  parameters.m_wordsToForget = "untouched";
  return parameters;
}

// The fields as the window hands them over at exit: any number, a list without a line end
// (a one-line field cannot hold one) and without NUL.
Parameters TakeRecord(FuzzInput& input) {
  Parameters parameters;
  for (int* field : NumberFields(parameters)) {
    *field = input.TakeNumber();
  }
  parameters.m_wordsToForget = input.TakeString(60);
  std::erase(parameters.m_wordsToForget, '\n');
  return parameters;
}

void CheckLoadOfAnyFile(const std::uint8_t* data, std::size_t size, const std::string& path) {
  WriteScratchFile(path, data, size);
  Parameters loaded = MarkedRecord();
  const bool complete = loaded.LoadParameters(path);
  // The file opened, so whatever was read has been brought into range.
  FUZZ_CHECK(SameRecord(loaded, Clamped(loaded)));
  if (!complete) {
    return;
  }
  // What was loaded survives the save at exit and the load at the next start.
  loaded.SaveParameters(path);
  Parameters again = MarkedRecord();
  FUZZ_CHECK(again.LoadParameters(path));
  FUZZ_CHECK(SameRecord(again, loaded));
}

void CheckSaveThenLoad(FuzzInput& input, const std::string& path) {
  const Parameters saved = TakeRecord(input);
  saved.SaveParameters(path);
  const std::string file = ReadBytes(path);
  FUZZ_CHECK(file.rfind("\r\n# QUILLMERE PARAMETERS\r\n#\r\n", 0) == 0);
  FUZZ_CHECK(file.back() != '\n');
  Parameters loaded = MarkedRecord();
  FUZZ_CHECK(loaded.LoadParameters(path));
  FUZZ_CHECK(SameRecord(loaded, Clamped(saved)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = ScratchPath("Quillmere.txt");
  CheckLoadOfAnyFile(data, size, path);
  FuzzInput input(data, size);
  CheckSaveThenLoad(input, path);
  return 0;
}
