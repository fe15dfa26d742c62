#pragma once

#include <string_view>

// The C atoi rule (leading white space, an optional sign, the digits up to the first other
// byte, none gives 0), except that a number beyond the 32-bit range stops at the nearer
// bound instead of being undefined.
int ParseDecimalNumber(std::string_view text);
