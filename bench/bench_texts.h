#pragma once

#include <string>
#include <vector>

struct BenchText {
  std::string name;
  std::string bytes;  // Windows-1252, line feeds only
};

// The novels of the repository's corpus as pasted texts, then a generated text of `size` bytes;
// a novel that cannot be read ends the benchmark, naming its file.
std::vector<BenchText> LoadBenchTexts(std::size_t generatedSize);
// The novels of the corpus as pasted texts, one after the other again and again, cut to `size`
// bytes.
std::string RepeatedNovels(std::size_t size);
// One file with one line feed per line break, as an editor holds it; empty when it cannot be
// read.
std::string ReadTextFile(const std::string& path);
