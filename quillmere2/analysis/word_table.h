#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// What a run knows of one word form.
struct WordRecord {
  int m_length = 0;  // bytes of the form
  int m_count = 0;   // occurrences credited: its own and those of similar forms
  // Starts of the last credited occurrences; slot k takes the occurrence credited when
  // m_count modulo the ring size was k; -1 until written.
  std::vector<int> m_startRing;
};

// Word forms in byte order (unsigned bytes, a prefix before its extensions). Transparent
// comparison lets a prefix range be found without building a key.
using WordTable = std::map<std::string, WordRecord, std::less<>>;
