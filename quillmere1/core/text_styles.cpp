#include "text_styles.h"

#include <cstdint>
#include <cstdlib>

#include "word_entry.h"

namespace {

// No key that a word can have needs more than 37 steps to find a colour; a few keys of rare
// q-words never find one, and they get kColourOfEndlessKey.
constexpr int kColourSteps = 1000;
constexpr RgbColour kColourOfEndlessKey{0, 64, 128};
constexpr int kLeastSpread = 160;

unsigned char FoldChannel(std::uint32_t x) {
  return static_cast<unsigned char>(x <= 127 ? x : 256 - x);
}

// A channel of 128 weighs as -128 in the spread, as it would in a signed byte.
int SignedChannel(unsigned char value) { return value == 128 ? -128 : value; }

int Spread(RgbColour c) {
  const int r = SignedChannel(c.red), g = SignedChannel(c.green), b = SignedChannel(c.blue);
  return std::abs(r - g) + std::abs(r - b) + std::abs(g - b);
}

// A word's colour depends on its key alone, so it is the same in every run.
RgbColour TextColourOfKey(int colourKey) {
  std::uint32_t s = static_cast<std::uint32_t>(colourKey);
  for (int step = 0; step < kColourSteps; ++step) {
    s = (s + 500000u) * 13454323u;
    s %= 10000000u;
    const RgbColour colour{FoldChannel(s / 40000 % 200), FoldChannel(s / 200 % 200),
                           FoldChannel(s % 200)};
    if (Spread(colour) >= kLeastSpread) {
      return colour;
    }
  }
  return kColourOfEndlessKey;
}

}  // namespace

TextStyle MakeRepetitionStyle(RepetitionKind kind, const WordEntry& entry) {
  TextStyle style;
  style.textColour = TextColourOfKey(entry.m_colourKey);
  style.pointSize = 10;
  style.bold = true;
  if (kind == RepetitionKind::Intermediate) {
    style.background = IntermediateBackground;
    style.italic = true;
  } else {
    style.background = SmallBackground;
    style.underlined = true;
  }
  return style;
}

TextStyle MakeNeutralStyle() {
  TextStyle style;
  style.textColour = {100, 100, 100};
  style.background = kWhite;
  style.pointSize = 8;
  return style;
}
