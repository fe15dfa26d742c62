#include "cp1252.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string AllBytes() {
  std::string bytes;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

TEST(Cp1252, EveryByteIsOneCharacterAndComesBack) {
  const std::string bytes = AllBytes();
  const wxString text = cp1252::FromBytes(bytes);
  EXPECT_EQ(text.length(), 256u);
  EXPECT_EQ(cp1252::ToBytes(text), bytes);
}

TEST(Cp1252, BytesMapToTheirCharacters) {
  const struct {
    unsigned char byte;
    wxUniChar::value_type code;
  } cases[] = {
      // A control refuses a text holding U+0000 whole: NUL is shown as the symbol for null.
      {0x00, 0x2400},
      {'A', 'A'},
      {0x7F, 0x007F},
      {0xA0, 0x00A0},
      {0xE9, 0x00E9},
      {0xFF, 0x00FF},
      // Every byte from 0x80 to 0x9F, so that two characters swapped both ways are seen. The
      // five bytes Windows-1252 leaves undefined stand for the controls of that value.
      {0x80, 0x20AC},
      {0x81, 0x0081},
      {0x82, 0x201A},
      {0x83, 0x0192},
      {0x84, 0x201E},
      {0x85, 0x2026},
      {0x86, 0x2020},
      {0x87, 0x2021},
      {0x88, 0x02C6},
      {0x89, 0x2030},
      {0x8A, 0x0160},
      {0x8B, 0x2039},
      {0x8C, 0x0152},
      {0x8D, 0x008D},
      {0x8E, 0x017D},
      {0x8F, 0x008F},
      {0x90, 0x0090},
      {0x91, 0x2018},
      {0x92, 0x2019},
      {0x93, 0x201C},
      {0x94, 0x201D},
      {0x95, 0x2022},
      {0x96, 0x2013},
      {0x97, 0x2014},
      {0x98, 0x02DC},
      {0x99, 0x2122},
      {0x9A, 0x0161},
      {0x9B, 0x203A},
      {0x9C, 0x0153},
      {0x9D, 0x009D},
      {0x9E, 0x017E},
      {0x9F, 0x0178},
  };
  for (const auto& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    const wxString text = cp1252::FromBytes(byte);
    ASSERT_EQ(text.length(), 1u) << int{c.byte};
    EXPECT_EQ(text[0].GetValue(), c.code) << int{c.byte};
    EXPECT_EQ(cp1252::ToBytes(wxString(wxUniChar(c.code))), byte) << int{c.byte};
  }
}

// Every character keeps one position, so byte offsets stay control positions.
TEST(Cp1252, CharactersOutsideTheCodePageBecomeOneNonWordByte) {
  const wxString text = wxString::FromUTF8("Привет \xF0\x9F\x98\x80 mot \xE2\x82\xAC");
  const std::string expected =
      std::string(6, cp1252::kUnmappableByte) + " " + cp1252::kUnmappableByte + " mot \x80";
  EXPECT_EQ(cp1252::ToBytes(text), expected);
}

// C1 controls that Windows-1252 uses for other characters have no byte of their own:
// written as their value they would come back as a different character.
TEST(Cp1252, ControlsHiddenBehindWindows1252CharactersAreUnmappable) {
  for (wxUniChar::value_type code : {0x80u, 0x8Au, 0x93u, 0x9Fu}) {
    EXPECT_EQ(cp1252::ToBytes(wxString(wxUniChar(code))), std::string(1, cp1252::kUnmappableByte))
        << code;
  }
}

TEST(Cp1252, NulSurvivesBothWays) {
  const std::string bytes("a\0b", 3);
  const wxString text = cp1252::FromBytes(bytes);
  EXPECT_EQ(text.length(), 3u);
  EXPECT_EQ(cp1252::ToBytes(text), bytes);
  EXPECT_EQ(cp1252::ToBytes(wxString(L"a\0b", 3)), bytes);
}

}  // namespace
