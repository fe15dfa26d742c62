/*
 * Checks that the in-memory editor clips paints to its text, reads white outside it, and drops
 * every colour when its text is replaced.
 */
#include "memory_text_surface.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryTextSurface, PaintsOnlyInsideTheText) {
  MemoryTextSurface surface("abc");
  // Both ranges overrun the three bytes and are cut to [0,1) and [2,3), so byte 1 stays white.
  // Both calls are still recorded in Paints().
  surface.PaintBackground(-2, 1, HighlightScheme::Close);
  surface.PaintBackground(2, 9, HighlightScheme::Phrase);
  EXPECT_EQ(surface.Backgrounds(), (std::vector<Rgb>{HighlightScheme::Close, HighlightScheme::White,
                                                     HighlightScheme::Phrase}));
  EXPECT_EQ(surface.GetBackground(3), HighlightScheme::White);
  EXPECT_EQ(surface.GetBackground(-1), HighlightScheme::White);
  EXPECT_EQ(surface.Paints().size(), 2u);
}

TEST(MemoryTextSurface, NewTextDropsEveryColour) {
  MemoryTextSurface surface("abc");
  surface.PaintBackground(0, 3, HighlightScheme::Close);
  surface.SetText("abcd");
  EXPECT_EQ(surface.Backgrounds(), std::vector<Rgb>(4, HighlightScheme::White));
}

}  // namespace
