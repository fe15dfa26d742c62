/*
 * Splits the editor text into lower-cased letter words and keeps one entry per distinct word,
 * crediting each occurrence to every stored word that shares its beginning. Each entry's ring of
 * recent starts finds intermediate repetitions (m_intermediateNumber occurrences within
 * m_intermediateDistance) and small ones (two in a row within m_smallDistance), collected in
 * ordered maps. Painting then runs with the editor hidden. The gauge spends one third on reading
 * and one third on each kind of mark.
 */
#include "analyse_text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "letters.h"
#include "parameters.h"
#include "same_beginning.h"
#include "text_styles.h"
#include "word_entry.h"

namespace {

using WordMap = std::map<std::string, WordEntry>;
// Start position to the word whose repetition it is; the first entry inserted stays.
using MarkMap = std::map<int, const WordEntry*>;

constexpr int kColumnCount = 4;
constexpr int kLinesPerColumn = 12;
constexpr int kMarksPerGaugeStep = 30;

// The pieces between single blanks; other blanks and line ends belong to a piece.
std::set<std::string, std::less<>> SplitForgetList(const std::string& list) {
  // "The a" gives {"the", "a"}, each piece lower-cased to match the lower-cased words of the text.
  std::set<std::string, std::less<>> words;
  std::size_t from = 0;
  for (std::size_t blank; (blank = list.find(' ', from)) != std::string::npos; from = blank + 1) {
    words.insert(LowerCaseAscii(std::string_view(list).substr(from, blank - from)));
  }
  words.insert(LowerCaseAscii(std::string_view(list).substr(from)));
  return words;
}

// Callers keep numerator below total, so the result lies in 0 to 99; total must not be 0.
int GaugeValue(std::int64_t numerator, std::int64_t total) {
  return static_cast<int>(numerator * 100 / total);
}

struct Run {
  const Parameters& parameters;
  int ringSize;  // m_intermediateNumber, at least 1: a ring needs a slot
  WordMap words;
  MarkMap intermediateMarks;
  MarkMap smallMarks;

  // slot is where the new start goes: the ring grows by push_back over the first ringSize
  // occurrences, then overwrites its oldest start, so with ringSize 3 the fourth occurrence writes
  // slot 0.
  void Credit(WordEntry& entry, int start) {
    std::vector<int>& ring = entry.m_recentStarts;
    const std::int64_t n = ringSize;
    const std::size_t slot = static_cast<std::size_t>(entry.m_occurrenceCount % n);
    ++entry.m_occurrenceCount;
    if (slot == ring.size()) {
      ring.push_back(start);
    } else {
      ring[slot] = start;
    }
    auto slotValue = [&](std::int64_t index) {
      const std::size_t i = static_cast<std::size_t>(index % n);
      return i < ring.size() ? ring[i] : -1;
    };
    // After the write, the next slot holds the start ringSize - 1 occurrences back, or -1 while
    // the ring is not full. With ringSize 3, distance 100 and starts 10, 40, 90, the start 90
    // finds 10 (80 < 100) and marks 10, 40 and 90. A fourth start, 120, finds 40 and adds only
    // 120.
    const int oldest = slotValue(static_cast<std::int64_t>(slot) + 1);
    if (oldest != -1 &&
        static_cast<std::int64_t>(start) - oldest < parameters.m_intermediateDistance) {
      // The starts the ring held when it last closed are in the marks already: only the
      // newer ones are inserted, so an occurrence costs one insertion, not a whole ring.
      const std::int64_t count = entry.m_occurrenceCount;
      for (std::int64_t credit = std::max(count - n, entry.m_intermediateMarked); credit < count;
           ++credit) {
        intermediateMarks.emplace(ring[static_cast<std::size_t>(credit % n)], &entry);
      }
      entry.m_intermediateMarked = count;
    }
    // The slot before the new one holds the previous occurrence; both starts are marked when they
    // lie closer than m_smallDistance.
    const int previous = slotValue(n + static_cast<std::int64_t>(slot) - 1);
    if (previous != -1 &&
        static_cast<std::int64_t>(start) - previous < parameters.m_smallDistance) {
      smallMarks.emplace(previous, &entry);
      smallMarks.emplace(start, &entry);
    }
  }

  // The candidates are the stored words that begin with the same two bytes. Only those that
  // share the whole required beginning can match, so the ordered search is narrowed to it.
  void CreditOccurrence(const std::string& word, int start) {
    // With same beginnings off, the whole word is the prefix; otherwise it is at least two bytes,
    // cut to the word's length by substr.
    const std::size_t shared =
        parameters.m_sameBeginningActive == 0
            ? word.size()
            : static_cast<std::size_t>(std::max(2, parameters.m_sameBeginningLetters));
    const std::string_view prefix = std::string_view(word).substr(0, shared);
    // Keys starting with the prefix lie together in map order from lower_bound on;
    // HaveSameBeginning decides among them.
    for (auto it = words.lower_bound(std::string(prefix));
         it != words.end() && it->first.starts_with(prefix); ++it) {
      if (HaveSameBeginning(word, it->first, parameters)) {
        Credit(it->second, start);
      }
    }
  }

  void AddWord(const std::string& word, int start) {
    // An existing entry is left as it is, so first start, length and colour come from the first
    // occurrence.
    auto [it, added] = words.try_emplace(word);
    if (added) {
      it->second.m_firstStart = start;
      it->second.m_wordLength = static_cast<int>(word.size());
      it->second.ComputeColourKey(word);
    }
    CreditOccurrence(word, start);
  }
};

void PaintMarks(StyledSurface& editor, const std::string& text, const MarkMap& marks,
                RepetitionKind kind, std::int64_t gaugeBase, int& counter, ProgressGauge& gauge) {
  const std::int64_t total = static_cast<std::int64_t>(text.size());
  // Marks are painted in ascending position from their start to the end of their letter run;
  // counter carries over from the first call to the second.
  for (const auto& [position, entry] : marks) {
    if (counter++ % kMarksPerGaugeStep == 0) {
      gauge.SetValue(GaugeValue(gaugeBase + position / 3, total));
    }
    editor.SetStyle(position, FindLetterRunEnd(text, position), MakeRepetitionStyle(kind, *entry));
  }
}

// Descending count; equal counts in descending byte order of the word.
void FillColumnTexts(const WordMap& words, ColumnTexts& columnTexts) {
  // Equal counts keep insertion order, which is ascending word order from the map, so walking
  // backwards gives descending count with ties in descending word order. At most 4 × 12 = 48 words
  // are listed, and every line but a column's twelfth ends with a line feed.
  std::multimap<int, const std::string*> byCount;
  for (const auto& [word, entry] : words) {
    byCount.emplace(entry.m_occurrenceCount, &word);
  }
  auto next = byCount.rbegin();
  for (int column = 0; column < kColumnCount; ++column) {
    std::string& out = columnTexts[column];
    out.clear();
    for (int line = 0; line < kLinesPerColumn && next != byCount.rend(); ++line, ++next) {
      out += std::to_string(next->first) + " : " + *next->second;
      if (line < kLinesPerColumn - 1) {
        out += '\n';
      }
    }
  }
}

}  // namespace

void AnalyseText(StyledSurface& editor, const Parameters& parameters, ProgressGauge& gauge,
                 ColumnTexts& columnTexts) {
  const std::string text = editor.GetText();
  const int length = static_cast<int>(text.size());
  Run run{parameters, std::max(parameters.m_intermediateNumber, 1), {}, {}, {}};
  const auto forgetList = SplitForgetList(parameters.m_wordsToForget);

  // Resetting the whole text removes the marks of any earlier run before the new ones are painted.
  editor.SetStyle(0, length, MakeNeutralStyle());

  // Roughly a hundred gauge updates over the reading; a text under 100 bytes updates at every
  // byte.
  const int gaugeEvery = std::max(1, length / 100);
  std::string word;
  for (int i = 0; i < length; ++i) {
    if (i % gaugeEvery == 0) {
      gauge.SetValue(GaugeValue(i / 3, length));
    }
    const bool letter = IsLetter(text[i]);
    if (letter) {
      word += LowerCaseAscii(text[i]);
    }
    // A word ends at a non-letter or at a letter that is the last byte. For "ab c", the blank at 2
    // closes "ab" with start 2 - 2 = 0, and the final c gives start 3 + 1 - 1 = 3.
    if (word.empty() || (letter && i + 1 < length)) {
      continue;
    }
    const int start = i + (letter ? 1 : 0) - static_cast<int>(word.size());
    // Words shorter than m_minLetters or in the forget list are neither stored nor credited.
    if (static_cast<std::int64_t>(word.size()) >= parameters.m_minLetters &&
        !forgetList.contains(word)) {
      run.AddWord(word, start);
    }
    word.clear();
  }

  editor.Show(false);
  int counter = 0;
  PaintMarks(editor, text, run.intermediateMarks, RepetitionKind::Intermediate, length / 3, counter,
             gauge);
  // Small marks go after intermediate ones, so where both cover a position the small style
  // remains.
  PaintMarks(editor, text, run.smallMarks, RepetitionKind::Small,
             2 * static_cast<std::int64_t>(length) / 3, counter, gauge);
  editor.Show(true);

  FillColumnTexts(run.words, columnTexts);
  gauge.SetValue(0);
  editor.SetSelection(0, 1);
}

// Starts at one and adds one at each separator followed by a non-separator: "a b" gives 2, and an
// empty text gives 1.
int CountTextWords(const std::string& text) {
  auto separator = [](char c) { return c == ' ' || c == '\n' || c == '\x96'; };
  int count = 1;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (separator(text[i]) && !separator(text[i + 1])) {
      ++count;
    }
  }
  return count;
}
