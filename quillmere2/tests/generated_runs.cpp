/*
 * Builds random texts and option sets for comparison tests from a seeded std::mt19937, so that one
 * seed always yields the same input. The text draws words and separators from fixed tables. The
 * options start from the defaults, draw each numeric field within its range or at an edge value,
 * and are clamped last.
 */
#include "generated_runs.h"

#include <initializer_list>
#include <vector>

#include "config_file.h"

std::string GenerateRunText(std::mt19937& random, int maxWords) {
  // Adjacent literals are split where a letter follows a hex escape, because a hex escape would
  // otherwise absorb the following hex-digit letters into one value.
  static const std::vector<std::string> vocabulary = {
      "maison", "maisons", "Maison", "chat", "chats", "chante", "chanter", "le", "la", "une", "y",
      "table", "jardin", "jardinier", "soleil", "\xe9t\xe9", "for\xeat",
      "ab\xff"
      "cd",
      "ab\xff", "said", "told", "capable", "nation", "abc12", std::string(60, 'w'), "they", "I",
      // Forms that share more than the table's eight-byte heads, long similar forms, high bytes.
      "anticonstitution", "anticonstitutionnel", "anticonstitutionnellement", std::string(55, 'w'),
      std::string(52, 'w') + "x", "\xff", "\xff\xff",
      "\xff"
      "a",
      "a", "ab",
      "\x8a"
      "a\xb5",
      "\x8a"
      "a\xb5s"};
  static const std::vector<std::string> separators = {" ",  " ",   " ",  ", ",  ". ",
                                                      "\n", " - ", "; ", "\r\n"};
  // The bounds are inclusive, so an empty text is possible.
  const int words = std::uniform_int_distribution<int>(0, maxWords)(random);
  std::string text;
  for (int i = 0; i < words; ++i) {
    text += vocabulary[random() % vocabulary.size()];
    // A separator always follows every word but the last, and follows the last only half the time,
    // so the text may end on a word.
    if (i + 1 < words || random() % 2 == 0) {
      text += separators[random() % separators.size()];
    }
  }
  return text;
}

Configuration GenerateRunOptions(std::mt19937& random) {
  Configuration config;
  // Fields not drawn below keep their default values.
  SetDefaultConfiguration(config);
  // One draw in four takes a bound of the field's range or a value the run treats apart.
  auto pick = [&](int low, int high, std::initializer_list<int> edges = {}) {
    if (edges.size() > 0 && random() % 4 == 0) {
      return *(edges.begin() + random() % edges.size());
    }
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  config.m_skipActive = pick(0, 1);
  config.m_skipNbLettersMin = pick(1, 6);
  config.m_skipNbLettersMax = pick(1, 99, {1, 999999});
  config.m_sameActive = pick(0, 1);
  config.m_sameNbLetters = pick(0, 7, {0, 1, 2, 8, 9, 17, 999999});
  config.m_samePercent = pick(0, 100, {0, 1, 99, 100});
  config.m_closeActive = pick(0, 1);
  config.m_closeDistance = pick(1, 400, {1, 999999});
  config.m_distantActive = pick(0, 1);
  config.m_distantNb = pick(2, 12, {2, 99});
  config.m_distantDistance = pick(1, 4000, {1, 999999});
  config.m_wordsActive = pick(0, 1);
  config.m_wordsLetterMin = pick(1, 10);
  config.m_wordsLetterMax = pick(1, 10, {60, 999999});
  config.m_phrasesActive = pick(0, 1);
  // Each phrase is built from vocabulary words, so it can occur in the generated text.
  config.m_phrasesList = {"le chat", "une maison", "y", "la table"};
  // The minimum and maximum letter counts may come out crossed here, for example a minimum of 6
  // and a maximum of 1, and clamping keeps them as drawn.
  ClampConfiguration(config);
  return config;
}
