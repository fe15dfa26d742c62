#pragma once

#include <string>

#include "configuration.h"
#include "word_table.h"

// The top-list text: the forms from the most to the least credited, each headline
// ("%3d : %s\n") followed by the later forms similar to it ("       %s\n"); at most 101
// headlines, the last of them without its similar forms. The options must be clamped.
std::string BuildTopListText(const WordTable& table, const Configuration& config);
