/*
 * Tests for the word helpers: which bytes count as word letters, ASCII-only lower-casing,
 * splitting and joining word lists, replacement, word counting, word bounds and similarity
 * lookups. Similarity is driven by three Configuration fields (whether it is active, a letter
 * count and a percentage), and the lookup tests compare FindWordInList against IsSimilarWord under
 * several of these option sets, including out-of-range ones.
 */
#include "words.h"

#include <gtest/gtest.h>

#include "configuration.h"

namespace {

// Only the three similarity fields are set; everything else keeps the Configuration default.
Configuration Similarity(int active, int letters, int percent) {
  Configuration config;
  config.m_sameActive = active;
  config.m_sameNbLetters = letters;
  config.m_samePercent = percent;
  return config;
}

// Letters include digits and several high Windows-1252 bytes, while blanks, apostrophes, dashes,
// 0x7F and 0xBF are not word bytes.
TEST(Words, WordBytes) {
  for (int c : {0x30, 0x39, 0x41, 0x5A, 0x61, 0x7A, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xB5,
                0xC0, 0xD7, 0xF7, 0xFF}) {
    EXPECT_TRUE(IsWordChar(static_cast<unsigned char>(c))) << c;
  }
  for (int c : {0x20, 0x0A, 0x0D, 0x27, 0x92, 0x96, 0x83, 0xAA, 0xBA, 0x2D, 0x00, 0x7F, 0xBF}) {
    EXPECT_FALSE(IsWordChar(static_cast<unsigned char>(c))) << c;
  }
}

// Only ASCII capitals fold: the high byte 0xC9 stays as it is while "COLE" and "Z" are lowered.
TEST(Words, LowerCasingFoldsOnlyAscii) {
  std::string text =
      "\xC9"
      "COLE Zz";
  ToLowerInPlace(text);
  EXPECT_EQ(text,
            "\xC9"
            "cole zz");
}

TEST(Words, SplitWordList) {
  struct Case {
    std::string text, separator;
    WordList expected;
  } cases[] = {
      {"  Hello,  World!  ", " ", {"hello", "world"}},
      {"a - b", " ", {"a", "", "b"}},
      {"Un\nDeux trois", " ", {"un", "deux", "trois"}},
      {"Example of phrase\n  Another one. ", "\n", {"example of phrase", "another one"}},
      {"", " ", {}},
  };
  for (const Case& c : cases) {
    // The output starts with a stale item that no expected list contains, so SplitWordList must
    // replace the list rather than append to it.
    WordList out = {"stale"};
    SplitWordList(c.text, c.separator, out);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

// Both calls share one list: the second call's pieces follow the first call's, a piece of one
// blank is dropped and a piece of two blanks is kept.
TEST(Words, SplitByCharKeepsWideBlanksAndAppends) {
  WordList out;
  SplitByChar("a\n \nb", '\n', out);
  EXPECT_EQ(out, (WordList{"a", "b"}));
  SplitByChar("a\n  \nb\n", '\n', out);
  EXPECT_EQ(out, (WordList{"a", "b", "a", "  ", "b"}));
}

// Replacing "a" with "aa" in "aaa" gives six bytes, not an endless expansion, so the search
// resumes after each inserted text.
TEST(Words, ReplaceAllNeverSearchesInsertedText) {
  std::string text = "aaa";
  ReplaceAll(text, "a", "aa");
  EXPECT_EQ(text, "aaaaaa");
  // An empty pattern leaves the text unchanged.
  ReplaceAll(text, "", "x");
  EXPECT_EQ(text, "aaaaaa");
  std::string phrases = "one\\n\\ntwo";
  ReplaceAll(phrases, "\\n", "\n");
  EXPECT_EQ(phrases, "one\n\ntwo");
}

TEST(Words, JoinList) {
  EXPECT_EQ(JoinList({"a", "", "b"}, " "), "a  b");
  EXPECT_EQ(JoinList({}, " "), "");
  EXPECT_EQ(JoinList({"x", "y"}, "\\n"), "x\\ny");
}

// An empty or all-blank text still counts as one word, a leading blank adds one, a trailing blank
// does not, and a comma does not split a word while byte 0x96 does.
TEST(Words, CountWords) {
  struct Case {
    std::string text;
    int words;
  } cases[] = {{"", 1},
               {"word", 1},
               {"two words", 2},
               {" lead", 2},
               {"a\n\nb", 2},
               {"a,b", 1},
               {"a\x96"
                "b",
                2},
               {"   ", 1},
               {"a ", 1},
               {"x", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CountWords(c.text), c.words) << c.text;
  }
}

TEST(Words, FindWordStartAndEnd) {
  const std::string text = "the quick";
  EXPECT_EQ(FindWordStart(text, 9), 4);
  EXPECT_EQ(FindWordStart(text, 4), 4);
  EXPECT_EQ(FindWordStart(text, 0), 0);
  const std::string longRun(60, 'x');
  // In a 60-byte run the start lies at most 49 bytes back from position 60, at 11.
  EXPECT_EQ(FindWordStart(longRun, 60), 60 - 49);

  EXPECT_EQ(FindWordEnd(text, 4), 9);
  EXPECT_EQ(FindWordEnd(text, 3), 9);
  EXPECT_EQ(FindWordEnd(text, 8), 9);
  // Position 9 is the end of the text, and the reported end is then one past it, at 10.
  EXPECT_EQ(FindWordEnd(text, 9), 10);
}

TEST(Words, IsSimilarWord) {
  const Configuration defaults = Similarity(1, 4, 50);
  EXPECT_TRUE(IsSimilarWord("chanter", "chante", defaults));
  EXPECT_TRUE(IsSimilarWord("chats", "chat", defaults));
  // Under the defaults "cat" is not similar to "cats", yet "cat" is similar to itself and two
  // empty words are not.
  EXPECT_FALSE(IsSimilarWord("cat", "cats", defaults));
  EXPECT_TRUE(IsSimilarWord("cat", "cat", defaults));
  EXPECT_FALSE(IsSimilarWord("", "", defaults));

  // At a 100 percent share, a word is not similar even to itself.
  const Configuration full = Similarity(1, 4, 100);
  EXPECT_FALSE(IsSimilarWord("maison", "maison", full));

  // With similarity inactive only identical words match, the empty word included.
  const Configuration off = Similarity(0, 4, 50);
  EXPECT_TRUE(IsSimilarWord("mot", "mot", off));
  EXPECT_FALSE(IsSimilarWord("mot", "mots", off));
  EXPECT_TRUE(IsSimilarWord("", "", off));

  // Unclamped options must not overflow.
  EXPECT_FALSE(IsSimilarWord("abcd", "abcd", Similarity(1, 0, 2147483647)));
}

TEST(Words, ListLookups) {
  const Configuration defaults = Similarity(1, 4, 50);
  EXPECT_EQ(FindPartInWord("relation", {"able", "ation"}), 1);
  EXPECT_EQ(FindPartInWord("relation", {"xyz", "", "ation"}), 1);
  EXPECT_EQ(FindPartInWord("relation", {}), -1);
  EXPECT_EQ(FindWordInList("anything", {""}, defaults, false), -1);
  EXPECT_EQ(FindWordInList("houses", {"said", "house"}, defaults, false), 1);
  // With the final flag set "houses" no longer finds "house", while the empty word still finds the
  // empty item at index 1.
  EXPECT_EQ(FindWordInList("houses", {"said", "house"}, defaults, true), -1);
  EXPECT_EQ(FindWordInList("", {"a", ""}, defaults, true), 1);
}

// The list lookup answers the first item that IsSimilarWord accepts, under every option set,
// unclamped ones included: a negative share makes words without a common beginning similar.
TEST(Words, ListLookupFindsTheFirstSimilarItem) {
  // The set mixes defaults, inactive similarity, zero letters, negative shares and a 100 percent
  // share with a one-letter minimum.
  const Configuration options[] = {Similarity(1, 4, 50),  Similarity(0, 4, 50),
                                   Similarity(1, 0, 0),   Similarity(1, 0, -50),
                                   Similarity(0, 0, -50), Similarity(1, 1, 100)};
  const WordList list = {"", "xyz", "maisons", "m", "\xe9t\xe9", "maison", "abc"};
  for (const Configuration& config : options) {
    for (const char* word : {"maison", "m", "abc", "\xe9t\xe9", "zzz", ""}) {
      int expected = -1;
      // The expected index is the first item IsSimilarWord accepts, or -1 when none does.
      for (std::size_t i = 0; i < list.size() && expected < 0; ++i) {
        if (IsSimilarWord(word, list[i], config)) {
          expected = static_cast<int>(i);
        }
      }
      EXPECT_EQ(FindWordInList(word, list, config, false), expected)
          << word << " " << config.m_sameActive << "/" << config.m_sameNbLetters << "/"
          << config.m_samePercent;
    }
  }
}

}  // namespace
