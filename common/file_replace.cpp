#include "file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The file a symbolic link leads to, link after link; empty for a chain that does not end.
std::string FollowedLinks(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
      return path.string();
    }
    const fs::path target = fs::read_symlink(path, error);
    if (error) {
      return {};
    }
    path = path.parent_path() / target;  // an absolute target replaces the whole path
  }
  return {};
}

std::string TemporaryName(const std::string& target) {
  const fs::path path = target;
  return (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A file the user made read-only is theirs to keep, also for a process that could override
// the permission (root): the permission bits are looked at as well as access().
bool IsReadOnly(const std::string& fileName, const struct stat& info) {
  return (info.st_mode & 0222) == 0 || access(fileName.c_str(), W_OK) != 0;
}

bool WriteAllAt(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n =
        pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
    if (n < 0) {
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes) {
  char block[4096];
  for (;;) {
    const ssize_t n = pread(fd, block, sizeof block, static_cast<off_t>(bytes.size()));
    if (n < 0) {
      return false;
    }
    if (n == 0) {
      return true;
    }
    bytes.append(block, static_cast<std::size_t>(n));
  }
}

// The file holds `bytes` and nothing after them.
bool OverwriteWhole(int fd, const std::string& bytes) {
  return WriteAllAt(fd, bytes) && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
}

// Where no file can be created beside it, the file is overwritten where it is. The old bytes
// are read first, so they can be put back when the new ones do not all fit.
ReplaceOutcome WriteInPlace(const std::string& target, const std::string& bytes) {
  const int fd = open(target.c_str(), O_RDWR);
  if (fd < 0) {
    return ReplaceOutcome::kFailed;
  }
  std::string old;
  bool written = ReadAll(fd, old);
  if (written) {
    written = OverwriteWhole(fd, bytes) && fsync(fd) == 0;
    if (!written) {
      OverwriteWhole(fd, old);
    }
  }
  return close(fd) == 0 && written ? ReplaceOutcome::kReplaced : ReplaceOutcome::kFailed;
}

}  // namespace

ReplaceOutcome ReplaceFile(const std::string& fileName, const std::string& bytes) {
  const std::string target = FollowedLinks(fileName);
  if (target.empty()) {
    return ReplaceOutcome::kFailed;
  }
  struct stat info {};
  const bool exists = stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    return ReplaceOutcome::kIsFolder;
  }
  if (exists && !S_ISREG(info.st_mode)) {
    return ReplaceOutcome::kNotAFile;
  }
  if (exists && IsReadOnly(target, info)) {
    return ReplaceOutcome::kReadOnly;
  }

  std::string temporary = TemporaryName(target);
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    const bool folderRefuses = errno == EACCES || errno == EPERM;
    return exists && folderRefuses ? WriteInPlace(target, bytes) : ReplaceOutcome::kFailed;
  }
  const mode_t mode = exists ? info.st_mode & 07777 : NewFileMode();
  const bool written = WriteAllAt(fd, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  if (close(fd) != 0 || !written || std::rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return ReplaceOutcome::kFailed;
  }
  return ReplaceOutcome::kReplaced;
}
