#pragma once

#include <string>

// The message of the "Text data" box after a run: words, letters without spaces and
// letters with spaces (line ends are never counted as letters).
std::string DescribeProcessedText(const std::string& text);
