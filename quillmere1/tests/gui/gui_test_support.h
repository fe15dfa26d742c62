#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include <wx/gdicmn.h>

#include "gui_test.h"

// Runs a test in a fresh empty working directory, where the program keeps its parameter
// file, and goes back to the previous one afterwards.
class TemporaryWorkingDirectory {
 public:
  TemporaryWorkingDirectory();
  ~TemporaryWorkingDirectory();
  TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
  TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

 private:
  std::filesystem::path m_previous;
  std::filesystem::path m_directory;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// Readable points and sizes in the messages of failed checks.
inline void PrintTo(const wxPoint& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const wxSize& size, std::ostream* out) {
  *out << size.x << " x " << size.y;
}
