/*
 * Checks the table of interface texts: the exact bytes of chosen entries, which ids exist, that
 * lookups agree with the built table and return copies, and which bytes the texts may hold.
 */
#include "ui_texts.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// Builds a fresh table on each call, so each test sees the output of BuildUiTexts itself.
UiTextTable BuiltTable() {
  UiTextTable table;
  BuildUiTexts(table);
  return table;
}

// Leading and trailing blanks and embedded newlines are part of each text and compared byte for
// byte. Ids 18, 31, 36 and 44 hold the same text.
TEST(UiTexts, HoldTheirExactBytes) {
  const struct {
    int id;
    std::string text;
  } cases[] = {
      {14,
       "Manage words you don't want to take into account as repetitions. You can skip words "
       "according to their length or with a list of skipped word (separated by spaces).\n"
       "Shortcut: CTRL+Click on a word of the text to add it to the list."},
      {22,
       "Words with the same beginning are counted as repetitions. This feature permits to "
       "detect as repetitions words like \"complete\" and \"completion\".\nYou can adjust this "
       "similarity rate with two parameters: the minimum number, and the minimum percentage, "
       "of common letters between two words to detect them as repetitions."},
      {28,
       "Repetition of a word two times, close in the text. \"Similar words\" and \"Words to "
       "skip\" functionalities are managed if enabled.\n You can adjust the minimum distance "
       "between them."},
      {39,
       "To find specific words, to help you get rid of overused words or sonorities.\nYou have "
       "three tools at your disposal: search words by their size, search for a list of words, "
       "or search a part of words (prefixes, suffixes, radicals). Perfect to track adjectives, "
       "adverbs ending in \x93"
       "ly\x94"
       " and overused auxiliaries.\nSeparate words in lists by spaces.\nSeparate words in "
       "lists by spaces."},
      {30, "Max distance: "},
      {35, "Max distance:"},
      {17, " or more than"},
      {18, " letters"},
      {31, " letters"},
      {36, " letters"},
      {43, " and"},
      {44, " letters"},
      {11, "Add to \"Words to skip\" (CTRL+click)"},
      {54, "Example of phrase to search\nAnother example"},
      {63, "%d words\n%d letters (excluding spaces)\n%d letters (including spaces)"},
      {64, "Help : "},
      {66,
       "\nQuillmere 2 \n%s\n\nDesign and development: the Quillmere team\nTesting: the writers "
       "who tried it\nIcons: drawn for Quillmere\n\nMore informations:"},
      {67, "https://quillmere.example.org"},
      {3, "https://quillmere.example.org?p=help"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetUiText(c.id), c.text) << "text " << c.id;
  }
}

// Only the start, the end and one inner line of the welcome text are fixed.
TEST(UiTexts, WelcomeTextStartsAndEndsAsShown) {
  const std::string welcome = GetUiText(0);
  EXPECT_TRUE(welcome.starts_with("Welcome in Quillmere 2.\n\nThis is an example of a text"));
  EXPECT_TRUE(welcome.ends_with(
      "- Possibility to temporary hide some repetitions (alt+click on a word of the text).\n"));
  EXPECT_NE(welcome.find("the button \"Process text\" (shortcut: F5):\n"), std::string::npos);
}

TEST(UiTexts, TableHoldsExactlyTheNumberedIds) {
  // Every id from 0 to 67 exists except these thirteen, and no existing text is empty.
  const std::set<int> missing = {15, 23, 24, 29, 34, 40, 41, 51, 52, 55, 56, 59, 61};
  std::set<int> expected;
  for (int id = 0; id <= 67; ++id) {
    if (!missing.contains(id)) {
      expected.insert(id);
    }
  }
  std::set<int> built;
  for (const auto& [id, text] : BuiltTable()) {
    built.insert(id);
    EXPECT_FALSE(text.empty()) << "text " << id;
  }
  EXPECT_EQ(built, expected);
}

TEST(UiTexts, LookupsMatchTheBuiltTable) {
  for (const auto& [id, text] : BuiltTable()) {
    EXPECT_EQ(GetUiText(id), text) << "text " << id;
  }
}

TEST(UiTexts, MissingIdsGiveEmptyTextAndAddNothing) {
  // Ids absent from the table or out of range give an empty string. Asking twice and then reading
  // id 13 checks that such lookups leave the table unchanged.
  for (int id : {15, 61, -1, 1000}) {
    EXPECT_EQ(GetUiText(id), "") << id;
    EXPECT_EQ(GetUiText(id), "") << id;
  }
  EXPECT_EQ(GetUiText(13), "Words to skip");
}

TEST(UiTexts, CopiesAreIndependent) {
  // Each lookup hands back its own string. Changing one copy alters neither the other copy nor
  // later lookups.
  std::string first = GetUiText(13);
  const std::string second = GetUiText(13);
  first[0] = 'X';
  EXPECT_EQ(second, "Words to skip");
  EXPECT_EQ(GetUiText(13), "Words to skip");
}

// The statistics and About texts are printf formats; a stray percent sign anywhere else
// would be taken for one if a text were ever used as a format.
TEST(UiTexts, OnlyTheTwoFormatsHoldAPercentSign) {
  // Counts matches by searching again one byte past each find, so overlapping matches are counted
  // too.
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
      ++n;
    }
    return n;
  };
  for (const auto& [id, text] : BuiltTable()) {
    const int percents = count(text, "%");
    // Every percent sign of text 63 belongs to one of its three "%d", and text 66 holds a single
    // "%s".
    if (id == 63) {
      EXPECT_EQ(count(text, "%d"), 3);
      EXPECT_EQ(percents, 3);
    } else if (id == 66) {
      EXPECT_EQ(count(text, "%s"), 1);
      EXPECT_EQ(percents, 1);
    } else {
      EXPECT_EQ(percents, 0) << "text " << id;
    }
  }
}

TEST(UiTexts, HoldNoCarriageReturnTabOrBackslash) {
  // No text may hold a carriage return, a tab or a backslash. Only text 39 holds bytes with the
  // top bit set.
  for (const auto& [id, text] : BuiltTable()) {
    EXPECT_EQ(text.find_first_of("\r\t\\"), std::string::npos) << "text " << id;
    const bool hasHighBytes =
        std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    EXPECT_EQ(hasHighBytes, id == 39) << "text " << id;
  }
}

}  // namespace
