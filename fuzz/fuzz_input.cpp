/*
 * Decodes a fuzz input through one cursor, m_next, which every Take method reads from and
 * advances. The order of calls therefore fixes which bytes each value gets, and the same input
 * always yields the same values.
 */
#include "fuzz_input.h"

#include <climits>
#include <iterator>

namespace {

constexpr int kEdgeNumbers[] = {INT_MIN,
                                INT_MIN + 1,
                                -1000000,
                                -999999,
                                -101,
                                -100,
                                -2,
                                -1,
                                0,
                                1,
                                2,
                                3,
                                4,
                                5,
                                6,
                                9,
                                10,
                                11,
                                49,
                                50,
                                51,
                                99,
                                100,
                                101,
                                199,
                                200,
                                400,
                                401,
                                999,
                                1000,
                                1500,
                                3999,
                                4000,
                                4001,
                                999999,
                                1000000,
                                INT_MAX / 100,
                                INT_MAX / 64,
                                INT_MAX - 1,
                                INT_MAX};

}  // namespace

// Past the end it returns 0 without moving m_next, which is why a short input still decodes.
std::uint8_t FuzzInput::TakeByte() { return m_next < m_size ? m_data[m_next++] : 0; }

int FuzzInput::TakeNumber() {
  // A selector byte of 6 gives 6 % 4 = 2, a two-byte number; an exhausted input gives 0 and then
  // the table's first entry.
  switch (TakeByte() % 4) {
    case 0:
      return kEdgeNumbers[TakeByte() % std::size(kEdgeNumbers)];
    case 1:
      // The byte is read as signed, so 0xFF gives -1 and the range is -128 to 127.
      return static_cast<std::int8_t>(TakeByte());
    case 2: {
      // The high byte is taken in its own statement because the two operands of | are unsequenced;
      // bytes 0x01 0x02 give 258.
      const unsigned high = TakeByte();
      return static_cast<int>(high << 8 | TakeByte());
    }
    default: {
      std::uint32_t value = 0;
      for (int i = 0; i < 4; ++i) {
        // Big-endian: bytes 0x00 0x00 0x01 0x00 give 256, and the cast maps values above INT_MAX
        // onto negatives, so 0xFFFFFFFF gives -1.
        value = value << 8 | TakeByte();
      }
      return static_cast<int>(value);
    }
  }
}

std::string FuzzInput::TakeString(std::size_t maxLength) {
  std::string text;
  while (m_next < m_size && text.size() < maxLength) {
    const char c = static_cast<char>(m_data[m_next++]);
    // The zero byte is consumed but not kept; stopping at maxLength leaves the next byte for the
    // following call.
    if (c == '\0') {
      break;
    }
    text += c;
  }
  return text;
}

std::string FuzzInput::TakeRest() {
  std::string rest(reinterpret_cast<const char*>(m_data) + m_next, m_size - m_next);
  m_next = m_size;
  return rest;
}
