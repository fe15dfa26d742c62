#pragma once

#include <string_view>

// The number rule of both editions' option files and number fields: the C atoi rule (leading
// white space, an optional sign, the digits up to the first other byte; none gives 0), except
// that a number beyond the 32-bit range gives the nearer bound instead of undefined behaviour.
int ParseSaturatedInt(std::string_view text);
