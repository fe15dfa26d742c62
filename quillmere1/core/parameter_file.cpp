// "Quillmere.txt": 19 lines with CR LF ends on every platform, none after the last.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "decimal_number.h"
#include "parameters.h"

namespace {

constexpr const char* kMinLettersKey = "Minimum number of letters";
constexpr const char* kWordsToForgetKey = "Words to forget";
constexpr const char* kIntermediateNumberKey = "Number (intermediate repetitions)";
constexpr const char* kIntermediateDistanceKey = "Distance (intermediate repetitions) in letters";
constexpr const char* kSmallDistanceKey = "Distance (small repetition) in letters";
constexpr const char* kSameBeginningActiveKey = "activate fonctionnality";
constexpr const char* kSameBeginningLettersKey = "Number of letters of word beggining";
constexpr const char* kSameBeginningPercentKey = "Percentage of word beginning";
constexpr const char* kSeparator = " = ";

std::string FormatParameterFile(const Parameters& p) {
  auto line = [](const char* key, const std::string& value) {
    return std::string("\r\n") + key + kSeparator + value;
  };
  auto number = [&](const char* key, int value) { return line(key, std::to_string(value)); };
  return std::string("\r\n# QUILLMERE PARAMETERS") + "\r\n#" +
         "\r\n\r\n# Words to process :" + number(kMinLettersKey, p.m_minLetters) +
         line(kWordsToForgetKey, p.m_wordsToForget) + "\r\n\r\n# intermediate repetitions :" +
         number(kIntermediateNumberKey, p.m_intermediateNumber) +
         number(kIntermediateDistanceKey, p.m_intermediateDistance) +
         "\r\n\r\n# Small repetitions :" + number(kSmallDistanceKey, p.m_smallDistance) +
         "\r\n\r\n# Similar words :" + number(kSameBeginningActiveKey, p.m_sameBeginningActive) +
         number(kSameBeginningLettersKey, p.m_sameBeginningLetters) +
         number(kSameBeginningPercentKey, p.m_sameBeginningPercent);
}

std::string DirectoryOf(const std::string& fileName) {
  const size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? "./" : fileName.substr(0, slash + 1);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// A file the user made read-only is theirs to keep, also for a process that could override
// the permission (root).
bool IsKeptReadOnly(const std::string& fileName, mode_t& mode) {
  struct stat info {};
  if (stat(fileName.c_str(), &info) != 0) {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
    return false;
  }
  mode = info.st_mode & 07777;
  return (info.st_mode & 0222) == 0 || access(fileName.c_str(), W_OK) != 0;
}

// The regular file that a save replaces: the target of a symbolic link, so the link stays.
// Anything else standing under the name (a directory, a device) is left alone: empty.
std::string ReplacedFile(const std::string& fileName) {
  struct stat info {};
  if (lstat(fileName.c_str(), &info) != 0) return fileName;
  if (S_ISLNK(info.st_mode)) {
    char* resolved = realpath(fileName.c_str(), nullptr);
    if (resolved == nullptr) return {};
    std::string target = resolved;
    free(resolved);
    return stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? target : std::string();
  }
  return S_ISREG(info.st_mode) ? fileName : std::string();
}

bool FindParameterLine(const std::string& fileName, const std::string& key, std::string& value) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return false;
  const std::string prefix = key + kSeparator;
  std::string line;
  while (std::getline(file, line)) {
    if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(prefix)) {
      value = line.substr(prefix.size());
      return true;
    }
  }
  return false;
}

}  // namespace

// Written beside the old file and renamed over it, so a write that fails half way (a full
// disk) leaves the user's earlier parameters whole.
void Parameters::SaveParameters(const std::string& fileName) const {
  const std::string target = ReplacedFile(fileName);
  mode_t mode = 0;
  if (target.empty() || IsKeptReadOnly(target, mode)) return;
  std::string tempName = DirectoryOf(target) + ".Quillmere.txt.XXXXXX";
  const int fd = mkstemp(tempName.data());
  if (fd < 0) return;
  const bool written =
      WriteAll(fd, FormatParameterFile(*this)) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  if (close(fd) != 0 || !written || std::rename(tempName.c_str(), target.c_str()) != 0)
    unlink(tempName.c_str());
}

bool Parameters::LoadParameters(const std::string& fileName) {
  if (!std::ifstream(fileName, std::ios::binary)) return false;
  bool found = ReadParameterNumber(fileName, kMinLettersKey, m_minLetters);
  found = ReadParameterNumber(fileName, kIntermediateNumberKey, m_intermediateNumber) && found;
  found = ReadParameterNumber(fileName, kIntermediateDistanceKey, m_intermediateDistance) && found;
  found = ReadParameterNumber(fileName, kSmallDistanceKey, m_smallDistance) && found;
  found = ReadParameterText(fileName, kWordsToForgetKey, m_wordsToForget) && found;
  found = ReadParameterNumber(fileName, kSameBeginningActiveKey, m_sameBeginningActive) && found;
  found = ReadParameterNumber(fileName, kSameBeginningLettersKey, m_sameBeginningLetters) && found;
  found = ReadParameterNumber(fileName, kSameBeginningPercentKey, m_sameBeginningPercent) && found;
  ClampParameters();
  return found;
}

bool ReadParameterText(const std::string& fileName, const std::string& key, std::string& value) {
  return FindParameterLine(fileName, key, value);
}

bool ReadParameterNumber(const std::string& fileName, const std::string& key, int& value) {
  std::string text;
  if (!FindParameterLine(fileName, key, text)) return false;
  value = ParseDecimalNumber(text);
  return true;
}
