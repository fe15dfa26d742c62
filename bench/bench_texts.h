#pragma once

#include <string>
#include <vector>

struct BenchText {
  std::string name;
  std::string bytes;  // Windows-1252, line feeds only
};

// The novels of the corpus folder, CR LF turned into LF, then a generated text of `size`
// bytes; a novel that cannot be read is left out with a message.
std::vector<BenchText> LoadBenchTexts(const std::string& corpusDir, std::size_t generatedSize);
// One file, CR LF turned into LF; empty when it cannot be read.
std::string ReadTextFile(const std::string& path);
