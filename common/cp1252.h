#pragma once

#include <string>

#include <wx/string.h>

// The bridge between the text controls and the analysis: one Windows-1252 byte per
// character, so a byte index is a control position.
//
// Every Windows-1252 character maps to its byte (0x80-0x9F included); the five bytes
// that Windows-1252 leaves undefined map to the control characters of the same value.
// NUL, which no control can hold, maps to the symbol for null (U+2400) and back.
// A character that Windows-1252 cannot hold becomes kUnmappableByte, a non-word byte,
// so it still separates words and every position stays aligned.
namespace cp1252 {

inline constexpr char kUnmappableByte = '?';

std::string ToBytes(const wxString& text);
wxString FromBytes(const std::string& bytes);

}  // namespace cp1252
