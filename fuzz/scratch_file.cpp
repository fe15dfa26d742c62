#include "scratch_file.h"

#include <fstream>

#include "fuzz_check.h"
#include "scratch_folder.h"

std::string ScratchPath(const std::string& name) {
  // Made at first use, removed with everything in it when the process ends normally.
  static const ScratchFolder folder;
  return folder.File(name);
}

void WriteScratchFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  FUZZ_CHECK(out.good());
}
