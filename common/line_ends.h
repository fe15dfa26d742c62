#pragma once

#include <string>

// The editors keep one line feed per line break, as the original rich edit control does:
// CR LF and a lone CR become LF. The text is Windows-1252 or UTF-8; both keep CR and LF as
// single bytes.
std::string WithLineFeeds(const std::string& text);
