#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Files for the targets that go through the option files, in a folder the process makes for
// itself once, so parallel fuzz jobs and test runs never share a file.
std::string ScratchPath(const std::string& name);
void WriteScratchFile(const std::string& path, const std::uint8_t* data, std::size_t size);
