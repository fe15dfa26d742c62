#include "word_table.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Forms that meet at every boundary the table's order could get wrong: high bytes (0xE9, 0xFF)
// after ASCII, a prefix before its extensions, one-byte forms, forms that share their first
// eight bytes or differ only after them.
const std::vector<std::string>& Forms() {
  static const std::vector<std::string> forms = {
      "ab",        "a",          "abc",        "ab\xff",       "ab\xff" "cd", "\xff",   "\xff\xff",
      "abcdefgh",  "abcdefghij", "abcdefghi",  "abcdefgz",     "abcdefghz",   "b",      "ba",
      "a\xe9",     "\xe9t\xe9",  "a0",         "abcdefghijkl", "z9",          "ab",     "a"};
  return forms;
}

WordTable TableOf(const std::vector<std::string>& forms) {
  WordTable table(2);
  for (const std::string& form : forms) table.Add(form);
  return table;
}

std::vector<std::string> Visited(WordTable& table, std::string_view prefix) {
  std::vector<std::string> visited;
  table.VisitPrefix(prefix, [&](const WordRecord& record) { visited.emplace_back(record.m_form); });
  return visited;
}

TEST(WordTable, HoldsEachFormOnceInByteOrder) {
  WordTable table = TableOf(Forms());
  const std::set<std::string> expected(Forms().begin(), Forms().end());
  std::vector<std::string> forms;
  table.ForEach([&](const WordRecord& record) { forms.emplace_back(record.m_form); });
  EXPECT_EQ(forms, std::vector<std::string>(expected.begin(), expected.end()));
  EXPECT_EQ(table.size(), expected.size());
}

// The forms visited for a prefix are exactly those of the byte-ordered set that begin with it.
TEST(WordTable, VisitsTheFormsThatBeginWithAPrefixInByteOrder) {
  WordTable table = TableOf(Forms());
  const std::set<std::string> ordered(Forms().begin(), Forms().end());
  std::set<std::string> prefixes = {"zz", "abcdefghz", "abcdefghijk", "abcdefghijklm", "c", "\xe9", "ab\xfe"};
  for (const std::string& form : Forms()) {
    for (std::size_t length = 1; length <= form.size(); ++length) prefixes.insert(form.substr(0, length));
  }
  for (const std::string& prefix : prefixes) {
    std::vector<std::string> expected;
    for (const std::string& form : ordered) {
      if (form.starts_with(prefix)) expected.push_back(form);
    }
    EXPECT_EQ(Visited(table, prefix), expected) << prefix;
  }
}

TEST(WordTable, AddingAFormAgainKeepsItsRecord) {
  WordTable table(3);
  table.Add("maison");
  table.VisitPrefix("maison", [](WordRecord& record) {
    ++record.m_count;
    record.m_startRing[0] = 7;
  });
  table.Add("maison");
  table.VisitPrefix("maison", [](const WordRecord& record) {
    EXPECT_EQ(record.m_count, 1);
    EXPECT_EQ(record.m_startRing, (std::vector<int>{7, -1, -1}));
  });
  EXPECT_EQ(table.size(), 1u);
}

}  // namespace
