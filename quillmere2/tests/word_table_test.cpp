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
  static const std::vector<std::string> forms = {"ab",
                                                 "a",
                                                 "abc",
                                                 "ab\xff",
                                                 "ab\xff"
                                                 "cd",
                                                 "\xff",
                                                 "\xff\xff",
                                                 "abcdefgh",
                                                 "abcdefghij",
                                                 "abcdefghi",
                                                 "abcdefgz",
                                                 "abcdefghz",
                                                 "b",
                                                 "ba",
                                                 "a\xe9",
                                                 "\xe9t\xe9",
                                                 "a0",
                                                 "abcdefghijkl",
                                                 "z9",
                                                 "ab",
                                                 "a"};
  return forms;
}

// The forms visited for a prefix of a form.
std::vector<std::string> Visited(WordTable& table, const std::string& form,
                                 std::size_t prefixLength) {
  std::vector<std::string> visited;
  table.AddAndVisitPrefix(form, prefixLength,
                          [&](const WordRecord& record) { visited.emplace_back(record.m_form); });
  return visited;
}

// Every visit, also the one that adds a form, sees exactly the forms added so far that begin
// with the prefix, in the order of a byte-ordered set.
TEST(WordTable, VisitsTheFormsThatBeginWithAPrefixInByteOrder) {
  WordTable table(2);
  std::set<std::string> added;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& form : Forms()) {
      added.insert(form);
      for (std::size_t length = form.size() == 1 ? 1 : 2; length <= form.size(); ++length) {
        std::vector<std::string> expected;
        for (const std::string& other : added) {
          if (other.starts_with(form.substr(0, length))) {
            expected.push_back(other);
          }
        }
        EXPECT_EQ(Visited(table, form, length), expected) << form << " " << length;
      }
    }
  }
}

TEST(WordTable, HoldsEachFormOnceInByteOrder) {
  WordTable table(2);
  for (const std::string& form : Forms()) {
    Visited(table, form, form.size());
  }
  const std::set<std::string> expected(Forms().begin(), Forms().end());
  std::vector<std::string> forms;
  table.ForEach([&](const WordRecord& record) { forms.emplace_back(record.m_form); });
  EXPECT_EQ(forms, std::vector<std::string>(expected.begin(), expected.end()));
  EXPECT_EQ(table.size(), expected.size());
}

TEST(WordTable, AddingAFormAgainKeepsItsRecord) {
  WordTable table(3);
  table.AddAndVisitPrefix("maison", 6, [](WordRecord& record) {
    ++record.m_count;
    record.m_startRing[0] = 7;
  });
  table.AddAndVisitPrefix("maison", 6, [](const WordRecord& record) {
    EXPECT_EQ(record.m_count, 1);
    EXPECT_EQ(record.m_startRing, (std::vector<int>{7, -1, -1}));
  });
  EXPECT_EQ(table.size(), 1u);
}

}  // namespace
