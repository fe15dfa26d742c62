/*
 * Tests how a word's colour key is read from its first four bytes and how the repetition and
 * neutral styles are built from it. KeyOf and ColourOf go through a WordEntry; ColourOf takes the
 * small-repetition style's text colour.
 */
#include "text_styles.h"

#include <gtest/gtest.h>

#include "word_entry.h"

namespace {

int KeyOf(const char* word) {
  WordEntry entry;
  entry.ComputeColourKey(word);
  return entry.m_colourKey;
}

RgbColour ColourOf(const char* word) {
  WordEntry entry;
  entry.ComputeColourKey(word);
  return MakeRepetitionStyle(RepetitionKind::Small, entry).textColour;
}

TEST(ComputeColourKey, ReadsTheFirstFourBytesRightAligned) {
  EXPECT_EQ(KeyOf("word"), 856982);
  EXPECT_EQ(KeyOf("the"), 1078399);
  EXPECT_EQ(KeyOf("forget"), 1643397);
  EXPECT_EQ(KeyOf("forgotten"), KeyOf("forg"));
  // Each byte counts as its value minus 97 in base 64, and the three absent bytes count as 32.
  EXPECT_EQ(KeyOf("a"), ((0 * 64 + (32 - 97)) * 64 + (32 - 97)) * 64 + (32 - 97));
  EXPECT_LT(KeyOf("\xE9t\xE9"), 0);
  EXPECT_NE(KeyOf("\xC9t\xE9"), KeyOf("\xE9t\xE9"));
}

TEST(MakeRepetitionStyle, ColoursComeFromTheKey) {
  EXPECT_EQ(ColourOf("word"), (RgbColour{119, 28, 102}));
  EXPECT_EQ(ColourOf("the"), (RgbColour{13, 64, 105}));
  // Accepted because a channel of 128 weighs as -128.
  EXPECT_EQ(ColourOf("forget"), (RgbColour{128, 49, 87}));
}

// "qairs" shares the first four bytes and so the colour; the colour must not be a grey with equal
// channels.
TEST(MakeRepetitionStyle, KeyWhoseColoursCycleStillGetsOne) {
  const RgbColour colour = ColourOf("qair");
  EXPECT_EQ(colour, ColourOf("qairs"));
  EXPECT_FALSE(colour.red == colour.green && colour.green == colour.blue);
}

// Both kinds share the key's text colour and differ in background and font flags.
TEST(MakeRepetitionStyle, KindsDifferInBackgroundAndFont) {
  WordEntry entry;
  entry.ComputeColourKey("word");
  const TextStyle intermediate = MakeRepetitionStyle(RepetitionKind::Intermediate, entry);
  EXPECT_EQ(intermediate, (TextStyle{{119, 28, 102}, {180, 200, 255}, 10, true, true, false}));
  const TextStyle small = MakeRepetitionStyle(RepetitionKind::Small, entry);
  EXPECT_EQ(small, (TextStyle{{119, 28, 102}, {255, 255, 180}, 10, false, true, true}));
}

TEST(MakeNeutralStyle, IsGreyOnWhiteAtEightPoints) {
  EXPECT_EQ(MakeNeutralStyle(),
            (TextStyle{{100, 100, 100}, {255, 255, 255}, 8, false, false, false}));
}

}  // namespace
