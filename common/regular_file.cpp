#include "regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// The file under a name opened for reading, if it is the regular file looked at there. Should
// something else stand under the name by now, the open neither waits (for a FIFO's writer, a
// line's carrier) nor makes a terminal the program's own, and what it opened is closed unread.
class OpenedFile {
 public:
  OpenedFile(const std::string& fileName, const struct stat& lookedAt)
      : m_fd(open(fileName.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)),
        m_outcome(m_fd < 0 ? FileRead::kUnreadable : FileRead::kRead) {
    struct stat info {};
    if (m_fd >= 0 && (fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) ||
                      info.st_dev != lookedAt.st_dev || info.st_ino != lookedAt.st_ino)) {
      close(m_fd);
      m_fd = -1;
      m_outcome = FileRead::kNoFile;
    }
  }
  ~OpenedFile() {
    if (m_fd >= 0) {
      close(m_fd);
    }
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  FileRead Outcome() const { return m_outcome; }

  bool ReadAll(std::string& bytes) const {
    std::string read;
    char block[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(m_fd, block, sizeof block);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n < 0) {
        return false;
      }
      if (n == 0) {
        bytes = std::move(read);
        return true;
      }
      read.append(block, static_cast<std::size_t>(n));
    }
  }

 private:
  int m_fd;
  FileRead m_outcome;
};

}  // namespace

LookedAtFile::LookedAtFile(std::string fileName)
    : m_fileName(std::move(fileName)),
      m_isRegular(stat(m_fileName.c_str(), &m_info) == 0 && S_ISREG(m_info.st_mode)) {}

bool LookedAtFile::CanOpen() const {
  return m_isRegular && OpenedFile(m_fileName, m_info).Outcome() == FileRead::kRead;
}

FileRead LookedAtFile::Read(std::string& bytes) const {
  if (!m_isRegular) {
    return FileRead::kNoFile;
  }
  const OpenedFile file(m_fileName, m_info);
  if (file.Outcome() != FileRead::kRead) {
    return file.Outcome();
  }
  return file.ReadAll(bytes) ? FileRead::kRead : FileRead::kUnreadable;
}

bool CanReadRegularFile(const std::string& fileName) { return LookedAtFile(fileName).CanOpen(); }

FileRead ReadRegularFile(const std::string& fileName, std::string& bytes) {
  return LookedAtFile(fileName).Read(bytes);
}
