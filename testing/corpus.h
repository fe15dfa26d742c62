#pragma once

#include <cstddef>
#include <string>

// The two public-domain novels that the repository keeps in its corpus folder, for tests and
// benchmarks on real prose.
inline constexpr const char* kNovelFiles[] = {"pride-and-prejudice.en.txt",
                                              "madame-bovary.fr.cp1252.txt"};

// A novel's bytes as the file holds them (CR LF line ends). A file that cannot be read, or
// is empty, throws at once with its path, so a test fails naming it rather than waiting on a
// text that never comes.
std::string ReadNovelFile(const std::string& name);
// The same novel as an editor holds it once pasted: one line feed per line break.
std::string ReadPastedNovel(const std::string& name);
// A long text of real prose: the pasted novels one after the other, again and again, cut at
// `size` bytes.
std::string RepeatedNovels(std::size_t size);
