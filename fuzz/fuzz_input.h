#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a fuzz input front to back as the values a target needs. Once the input runs out
// every value reads as zero and every string as empty, so any input decodes.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  std::uint8_t TakeByte();
  // A number as an option field can hold it: mostly the edges of the ranges, small numbers
  // and those just beyond them, sometimes any 32-bit value.
  int TakeNumber();
  // Bytes up to the next zero byte (not included), at most maxLength of them.
  std::string TakeString(std::size_t maxLength);
  // Everything not yet taken.
  std::string TakeRest();

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_next = 0;
};
