/*
 * Reads the corpus novels from QM_CORPUS_DIR and builds test texts from them: one novel as stored
 * or with single line feeds, and a long text of all the novels repeated and cut to a byte count.
 */
#include "corpus.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "line_ends.h"

std::string ReadNovelFile(const std::string& name) {
  const std::string path = std::string(QM_CORPUS_DIR) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  // A file that fails to open reads as no bytes, so the empty check below also catches a missing
  // path.
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) {
    throw std::runtime_error("cannot read the corpus text " + path);
  }
  return bytes;
}

std::string ReadPastedNovel(const std::string& name) { return WithLineFeeds(ReadNovelFile(name)); }

std::string RepeatedNovels(std::size_t size) {
  std::string novels;
  for (const char* name : kNovelFiles) {
    novels += ReadPastedNovel(name);
  }
  std::string text;
  text.reserve(size + novels.size());
  // Whole copies overshoot `size` by less than one copy, which the reserve above allows for;
  // resize then cuts the last copy.
  while (text.size() < size) {
    text += novels;
  }
  text.resize(size);
  return text;
}
