#pragma once

#include <sys/stat.h>

#include <string>

// Reading an option file. Only a regular file, or a link that leads to one, is opened: a FIFO
// of that name would hold the program in its open for ever, a device could be read without
// end or be acted on by the open itself (a terminal would become the program's own), and
// neither holds options.

enum class FileRead {
  kRead,        // the regular file under the name, read whole
  kNoFile,      // nothing, a folder, a FIFO, a device or a socket, or no longer the file
                // looked at: left as it stands
  kUnreadable,  // a regular file that could not be opened or read (no read permission)
};

// What stands under an option file's name, looked at without opening it. Something else may
// be put under the name before the file is opened: what is opened must then still be the
// regular file looked at, or it is closed unread.
class LookedAtFile {
 public:
  explicit LookedAtFile(std::string fileName);

  // The file looked at can be opened for reading.
  [[nodiscard]] bool CanOpen() const;
  // The whole file looked at; `bytes` are left as they were unless it is read.
  [[nodiscard]] FileRead Read(std::string& bytes) const;

 private:
  std::string m_fileName;
  struct stat m_info {};
  bool m_isRegular;
};

[[nodiscard]] bool CanReadRegularFile(const std::string& fileName);
[[nodiscard]] FileRead ReadRegularFile(const std::string& fileName, std::string& bytes);
