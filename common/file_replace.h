#pragma once

#include <string>

// How a save of an option file ended.
enum class ReplaceOutcome {
  kReplaced,
  kIsFolder,  // a folder stands under the name; it is left alone
  kNotAFile,  // a FIFO, a device or a socket stands under the name; it is left alone
  kReadOnly,  // the file is read-only; it is kept as it was
  kFailed,    // the file could not be written; any earlier file is as it was
};

// Gives the file `fileName` exactly `bytes`. The new content is written beside the old file and
// renamed over it, so a write cut short (a full disk) leaves the old file whole; the file keeps
// its permissions. A symbolic link stays a link: the file it leads to is replaced. Anything
// else than a regular file there is left as it stands: a FIFO is not replaced by a file, and a
// device is neither replaced nor written. In a folder that refuses new files, a writable file
// is written in place, and its old bytes are put back if the new ones do not all fit.
[[nodiscard]] ReplaceOutcome ReplaceFile(const std::string& fileName, const std::string& bytes);
