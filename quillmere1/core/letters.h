#pragma once

#include <string>
#include <string_view>

// The first edition's letters: a-z, A-Z and these accented letters of Windows-1252. Every
// other byte separates words (digits, the apostrophe and the hyphen too).
inline constexpr unsigned char AccentedLetters[] = {
    0xE0, 0xE2, 0xE4, 0xE9, 0xE8, 0xEA, 0xEB,  // à â ä é è ê ë
    0xEE, 0xEF, 0xF4, 0xF6, 0xF9, 0xFB, 0xFC,  // î ï ô ö ù û ü
    0xC0, 0xC2, 0xC4, 0xC9, 0xC8, 0xCA, 0xCB,  // À Â Ä É È Ê Ë
    0xCE, 0xCF, 0xD4, 0xD6, 0xD9, 0xDB, 0xDC,  // Î Ï Ô Ö Ù Û Ü
    0xE7,                                      // ç
};

bool IsLetter(char byte);

// Only A-Z are folded: an accented capital keeps its case.
inline char LowerCaseAscii(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}
std::string LowerCaseAscii(std::string_view text);

// The first letter of the run of letters that ends just before `position`; `position`
// itself when no letter stands there. The byte at `position` is not looked at.
int FindLetterRunStart(std::string_view text, int position);
// Just past the run of letters that starts at `position` + 1; the byte at `position` is
// not looked at, so the result is at least `position` + 1.
int FindLetterRunEnd(std::string_view text, int position);
