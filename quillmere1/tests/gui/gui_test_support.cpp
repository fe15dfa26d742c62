/*
 * Gives the window tests a throwaway working directory, and reads and writes whole files as bytes
 * in binary mode so that line endings are kept exactly.
 */
#include "gui_test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

TemporaryWorkingDirectory::TemporaryWorkingDirectory()
    : m_previous(std::filesystem::current_path()) {
  // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable copy of the pattern.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillmere1-XXXXXX").string();
  m_directory = mkdtemp(pattern.data());
  std::filesystem::current_path(m_directory);
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory() {
  // Returns to the previous directory before deleting, so the process is not left inside a removed
  // one.
  std::filesystem::current_path(m_previous);
  std::filesystem::remove_all(m_directory);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}
