#include "cp1252.h"

#include <array>
#include <unordered_map>

namespace cp1252 {
namespace {

// Unicode code points of the bytes 0x80-0x9F. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// value, so every byte has a character and back.
// clang-format off
constexpr std::array<wchar_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// clang-format on

// A text control cannot hold a NUL: GTK refuses the whole text and the control stays empty.
// Only an option file can bring one, inside a word list; it is shown as the symbol for null
// and read back as NUL, so the list around it survives the round through its field.
constexpr wchar_t kNulSymbol = 0x2400;

wchar_t CharOf(unsigned char byte) {
  if (byte == 0) {
    return kNulSymbol;
  }
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : static_cast<wchar_t>(byte);
}

const std::unordered_map<wchar_t, char>& ByteOfHighChar() {
  static const std::unordered_map<wchar_t, char> table = [] {
    std::unordered_map<wchar_t, char> map;
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
      map.emplace(kHighControls[byte - 0x80], static_cast<char>(byte));
    }
    return map;
  }();
  return table;
}

char ByteOf(wxUniChar ch) {
  const wxUniChar::value_type code = ch.GetValue();
  if (code == kNulSymbol) {
    return '\0';
  }
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
    return static_cast<char>(code);
  }
  const auto& high = ByteOfHighChar();
  const auto found = high.find(static_cast<wchar_t>(code));
  return found == high.end() ? kUnmappableByte : found->second;
}

}  // namespace

std::string ToBytes(const wxString& text) {
  std::string bytes;
  bytes.reserve(text.length());
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    bytes.push_back(ByteOf(*it));
  }
  return bytes;
}

wxString FromBytes(const std::string& bytes) {
  std::wstring chars;
  chars.reserve(bytes.size());
  for (char byte : bytes) {
    chars.push_back(CharOf(static_cast<unsigned char>(byte)));
  }
  return wxString(chars);
}

}  // namespace cp1252
