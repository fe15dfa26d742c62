/*
 * Checks that every named image loads at its expected square size, that an unknown name yields an
 * invalid bitmap, and that the application icon bundle holds each desktop size.
 */
#include <string>

#include <gtest/gtest.h>

#include "art.h"

TEST(Art, EveryImageTheWindowAsksForIsCompiledIn) {
  struct Case {
    std::string name;
    int size;
  };
  // The two help images are 14 pixels square; all others are 16.
  for (const Case& c : {Case{"ICON_A_APP", 16}, Case{"ICON_OPTIONS", 16}, Case{"ICON_PROCESS", 16},
                        Case{"ICON_CLEAR", 16}, Case{"ICON_INFO", 16}, Case{"ICON_LIST", 16},
                        Case{"ICON_HELP", 14}, Case{"ICON_HELP2", 14}}) {
    const wxBitmap bitmap = LoadArt(c.name);
    ASSERT_TRUE(bitmap.IsOk()) << c.name;
    EXPECT_EQ(bitmap.GetSize(), wxSize(c.size, c.size)) << c.name;
  }
  EXPECT_FALSE(LoadArt("ICON_MISSING").IsOk());
}

TEST(Art, TheApplicationIconComesInDesktopSizes) {
  const wxIconBundle icons = LoadAppIcons();
  for (int size : {16, 32, 48, 64, 128}) {
    // An exact-size lookup fails unless the bundle holds that size itself.
    EXPECT_EQ(icons.GetIconOfExactSize(size).GetWidth(), size) << size;
  }
}
