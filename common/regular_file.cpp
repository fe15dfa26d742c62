#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// The open does not wait for a FIFO's writer, so what stands under the name is looked at
// before anything is read from it.
class RegularFileReader {
 public:
  explicit RegularFileReader(const std::string& fileName)
      : m_fd(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat info {};
    if (m_fd >= 0 && (fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))) {
      close(m_fd);
      m_fd = -1;
    }
  }
  ~RegularFileReader() {
    if (m_fd >= 0) {
      close(m_fd);
    }
  }
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  bool IsOpen() const { return m_fd >= 0; }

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
};

}  // namespace

bool CanReadRegularFile(const std::string& fileName) {
  return RegularFileReader(fileName).IsOpen();
}

bool ReadRegularFile(const std::string& fileName, std::string& bytes) {
  const RegularFileReader file(fileName);
  return file.IsOpen() && file.ReadAll(bytes);
}
