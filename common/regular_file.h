#pragma once

#include <string>

// Reading an option file. Only a regular file, or a link that leads to one, is read: a FIFO
// of that name would hold the program in its open for ever, a device could be read without
// end, and neither holds options.

// True when a regular file stands under the name and can be opened for reading.
[[nodiscard]] bool CanReadRegularFile(const std::string& fileName);
// The whole file; false, with `bytes` left as they were, when no regular file can be opened
// under the name or a read fails.
[[nodiscard]] bool ReadRegularFile(const std::string& fileName, std::string& bytes);
