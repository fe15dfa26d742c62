/*
 * Makes a fresh temporary folder for each test, removes it with its contents afterwards, and reads
 * or writes whole files as raw bytes; ScratchWorkingDirectory switches into such a folder and
 * back.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

ScratchFolder::ScratchFolder() {
  m_path = (std::filesystem::temp_directory_path() / "quillmere-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so m_path then names the created folder.
  if (mkdtemp(m_path.data()) == nullptr) {
    throw std::runtime_error("no scratch folder: " + m_path);
  }
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // A test may have taken its own rights on the folder away to see a save fail.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(m_path, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  WriteBytes(File(name), bytes);
}

ScratchWorkingDirectory::ScratchWorkingDirectory()
    : m_previous(std::filesystem::current_path().string()) {
  std::filesystem::current_path(m_folder.Path());
}

// The body runs before m_folder is destroyed, so the working directory leaves the folder before it
// is removed.
ScratchWorkingDirectory::~ScratchWorkingDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(m_previous, ignored);
}
