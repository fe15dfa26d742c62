/*
 * Builds the benchmark texts: novels read from the corpus, a generated prose-like text, and the
 * novels repeated to a given size. The generator has a fixed seed, so GenerateProse gives the same
 * text for the same size on every run.
 */
#include "bench_texts.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "corpus.h"
#include "line_ends.h"

namespace {

// Prose-like text: words drawn from a vocabulary with the skewed frequencies of real prose
// (a few words very often, most rarely), many of them sharing beginnings.
std::string GenerateProse(std::size_t size) {
  std::mt19937 random(2026);
  const std::string letters = "eeeeaaaiiioonnrrssttllucdmp\xe9\xe8vgfbhqj";
  std::vector<std::string> vocabulary;
  for (int i = 0; i < 20000; ++i) {
    std::string word;
    // After the first hundred words, about one word in three starts with the first four bytes of
    // an earlier word, which gives the shared beginnings.
    if (i > 100 && random() % 3 == 0) {
      word = vocabulary[random() % vocabulary.size()].substr(0, 4);
    }
    const std::size_t length = 1 + random() % 11;
    while (word.size() < length) {
      word += letters[random() % letters.size()];
    }
    vocabulary.push_back(word);
  }
  std::vector<double> weights;
  // The weight is 1/rank: the first word is drawn twice as often as the second and 100 times as
  // often as the hundredth.
  for (std::size_t rank = 1; rank <= vocabulary.size(); ++rank) {
    weights.push_back(1.0 / static_cast<double>(rank));
  }
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  static const char* const separators[] = {" ", " ", " ", " ", " ", ", ", ". ", ".\n", "; ", " - "};
  std::string text;
  text.reserve(size + 32);
  while (text.size() < size) {
    std::string word = vocabulary[pick(random)];
    if (random() % 12 == 0) {
      word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    }
    text += word;
    text += separators[random() % std::size(separators)];
  }
  // Cuts off part of the last word or separator, so the result is exactly `size` bytes.
  text.resize(size);
  return text;
}

}  // namespace

std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return {};
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return WithLineFeeds(bytes.str());
}

std::vector<BenchText> LoadBenchTexts(std::size_t generatedSize) {
  std::vector<BenchText> texts;
  for (const char* name : kNovelFiles) {
    texts.push_back({name, ReadPastedNovel(name)});
  }
  texts.push_back({"generated " + std::to_string(generatedSize / 1000000) + " MB",
                   GenerateProse(generatedSize)});
  return texts;
}

std::string RepeatedNovels(std::size_t size) {
  std::string novels;
  for (const char* name : kNovelFiles) {
    novels += ReadPastedNovel(name);
  }
  std::string text;
  // The reserve covers the overshoot of at most one extra copy of the novels before the cut.
  text.reserve(size + novels.size());
  while (text.size() < size) {
    text += novels;
  }
  text.resize(size);
  return text;
}
