#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a run knows of one word form.
struct WordRecord {
  std::string m_form;  // held here, so a short form is compared without a trip into the text
  int m_count = 0;     // occurrences credited: its own and those of similar forms
  // Starts of the last credited occurrences; slot k takes the occurrence credited when
  // m_count modulo the ring size was k; -1 until written.
  std::vector<int> m_startRing;
  // Credits whose starts the distant marks hold already: those of the ring when it last closed.
  int m_distantMarked = 0;
};

// Word forms in byte order (unsigned bytes, a prefix before its extensions). A novel asks the
// table for its prefix ranges at every word, so the forms are grouped by their first two bytes,
// each group kept sorted, and a form is compared by its first eight bytes as one number before
// its bytes are compared at all.
class WordTable {
 public:
  // Every record's ring has `ringSize` slots.
  explicit WordTable(int ringSize) : m_ringSize(ringSize), m_groupOf(kGroupKeys, kNoGroup) {}

  std::size_t size() const { return m_records.size(); }

  // Adds `form` (word bytes, not empty) with a count of 0 and an empty ring when it is missing,
  // then calls visit(record) for every form that begins with the first `prefixLength` bytes of
  // `form`, in byte order, the form itself among them. The prefix is the whole form or two
  // bytes or longer.
  template <typename Visit>
  void AddAndVisitPrefix(std::string_view form, std::size_t prefixLength, Visit&& visit) {
    const Key key(form);
    const Key prefix(form.substr(0, prefixLength));
    std::vector<Member>& group = GroupOf(form);
    auto it = LowerBound(group, key);
    if (it == group.end() || it->head != key.head || m_records[it->record].m_form != form) {
      it = group.insert(it, {key.head, static_cast<std::uint32_t>(m_records.size())});
      const std::vector<int> emptyRing(static_cast<std::size_t>(m_ringSize), -1);
      m_records.push_back({std::string(form), 0, emptyRing});
    }
    // The form lies inside the range of its prefix, a few forms after the range's start.
    while (it != group.begin() && StartsWith(*(it - 1), prefix)) {
      --it;
    }
    for (; it != group.end() && StartsWith(*it, prefix); ++it) {
      visit(m_records[it->record]);
    }
    // A one-byte form stands alone in its group; the forms that continue it fill the next 256
    // groups, whole.
    if (form.size() == 1) {
      for (std::size_t next = GroupKey(form) + 1; next <= GroupKey(form) + 256; ++next) {
        if (m_groupOf[next] == kNoGroup) {
          continue;
        }
        for (const Member& member : m_groups[m_groupOf[next]]) {
          visit(m_records[member.record]);
        }
      }
    }
  }

  // Calls visit(record) for every form in byte order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (std::uint32_t group : m_groupOf) {
      if (group == kNoGroup) {
        continue;
      }
      for (const Member& member : m_groups[group]) {
        visit(m_records[member.record]);
      }
    }
  }

 private:
  // A string with its first eight bytes as one number, the first byte highest and missing bytes
  // zero: word bytes are never zero, so the numbers of two forms are in the forms' byte order,
  // and only forms that share eight bytes are compared byte by byte.
  struct Key {
    explicit Key(std::string_view bytes) : text(bytes) {
      const std::size_t filled = std::min<std::size_t>(bytes.size(), 8);
      for (std::size_t i = 0; i < filled; ++i) {
        head |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (56 - 8 * i);
      }
      if (filled < 8) {
        headMask = ~(~std::uint64_t{0} >> (8 * filled));
      }
    }
    std::string_view text;
    std::uint64_t head = 0;
    std::uint64_t headMask = ~std::uint64_t{0};  // the bits of the head that the text fills
  };

  struct Member {
    std::uint64_t head;  // of the form, as in Key
    std::uint32_t record;
  };

  // The first member of a group that is not before `key`: a search over the heads, then a step
  // over the few members that share the key's head and are still before it.
  std::vector<Member>::iterator LowerBound(std::vector<Member>& group, const Key& key) const {
    // Halving without a branch on the comparison: its outcome cannot be predicted.
    const Member* first = group.data();
    std::size_t count = group.size();
    while (count > 1) {
      const std::size_t half = count / 2;
      first = first[half].head < key.head ? first + half : first;
      count -= half;
    }
    auto it =
        group.begin() + (first - group.data()) + (count == 1 && first->head < key.head ? 1 : 0);
    while (it != group.end() && it->head == key.head && m_records[it->record].m_form < key.text) {
      ++it;
    }
    return it;
  }

  bool StartsWith(const Member& member, const Key& prefix) const {
    return (member.head & prefix.headMask) == prefix.head &&
           (prefix.text.size() <= 8 || m_records[member.record].m_form.starts_with(prefix.text));
  }

  // A one-byte form b has the key 257 b, a longer form beginning with b c the key 257 b + 1 + c:
  // the keys are in the byte order of the forms.
  static constexpr std::size_t kGroupKeys = 256 * 257;
  static constexpr std::uint32_t kNoGroup = UINT32_MAX;
  static std::size_t GroupKey(std::string_view form) {
    const std::size_t first = static_cast<unsigned char>(form[0]);
    return form.size() == 1 ? 257 * first : 257 * first + 1 + static_cast<unsigned char>(form[1]);
  }

  std::vector<Member>& GroupOf(std::string_view form) {
    std::uint32_t& group = m_groupOf[GroupKey(form)];
    if (group == kNoGroup) {
      group = static_cast<std::uint32_t>(m_groups.size());
      m_groups.emplace_back();
    }
    return m_groups[group];
  }

  int m_ringSize;
  std::vector<WordRecord> m_records;          // in order of addition
  std::vector<std::uint32_t> m_groupOf;       // by group key: index into m_groups
  std::vector<std::vector<Member>> m_groups;  // the forms of each group, in byte order
};
