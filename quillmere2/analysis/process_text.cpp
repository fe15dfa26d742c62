#include "process_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "hidden_pass.h"
#include "progress.h"
#include "quiet_repaint.h"
#include "top_list.h"
#include "word_cutting.h"
#include "word_table.h"
#include "words.h"

namespace {

constexpr int kScanPeriod = 2000;
constexpr int kPaintPeriod = 100;

struct PhraseMatch {
  int start;
  int length;
};

// The starts of one kind of repetition. One occurrence can close the rings of many similar
// forms, and again at each later one, so a start is kept once per byte of text however often
// it is found: painting it once looks the same, and the memory stays within one bit per byte.
// The gauge still moves as over every start found.
struct RepetitionMarks {
  explicit RepetitionMarks(std::size_t textLength) : marked(textLength) {}

  std::vector<bool> marked;  // by position
  std::int64_t found = 0;    // starts found, each as often as found
};

// Everything one scan finds; the marks are word starts, painted to the end of their word.
struct Findings {
  Findings(const Configuration& config, std::size_t textLength)
      : table(config.m_distantNb), distantMarks(textLength), closeMarks(textLength) {}

  WordTable table;
  std::vector<PhraseMatch> phraseMatches;
  std::vector<int> wordMatches;
  RepetitionMarks distantMarks;
  RepetitionMarks closeMarks;
};

// Length of the phrase's match at p, whose byte equals the phrase's first byte, or 0.
// Blanks and punctuation count for nothing, in the phrase or between the text's letters, but
// letters must follow each other exactly; the match may begin or end inside a word.
int MatchPhrase(const std::string& text, int p, const std::string& phrase) {
  const int length = static_cast<int>(text.size());
  int j = p + 1;
  for (std::size_t i = 1; i < phrase.size(); ++i) {
    if (!IsWordChar(phrase[i])) {
      continue;
    }
    if (j >= length) {
      return 0;
    }
    while (j < length - 1 && !IsWordChar(text[j])) {
      ++j;
    }
    if (phrase[i] != text[j]) {
      return 0;
    }
    ++j;
  }
  return j - p;
}

void FindPhrasesAt(const std::string& text, int p, const Configuration& config,
                   Findings& findings) {
  for (const std::string& phrase : config.m_phrasesList) {
    if (phrase.empty() || phrase[0] != text[p]) {
      continue;
    }
    const int matched = MatchPhrase(text, p, phrase);
    if (matched > 0) {
      findings.phraseMatches.push_back({p, matched});
    }
  }
}

bool IsSearchedWord(std::string_view word, const Configuration& config) {
  const int length = static_cast<int>(word.size());
  return (config.m_wordsLetterMin <= length && length <= config.m_wordsLetterMax) ||
         FindWordInList(word, config.m_wordsList, config, false) >= 0 ||
         FindPartInWord(word, config.m_wordsPartsList) >= 0;
}

bool IsSkippedWord(std::string_view word, const Configuration& config) {
  const int length = static_cast<int>(word.size());
  return length < config.m_skipNbLettersMin || length > config.m_skipNbLettersMax ||
         FindWordInList(word, config.m_skipWords, config, false) >= 0;
}

// Records an occurrence of the entry's word (or of a form similar to it) in the entry's ring
// and marks the repetitions it completes.
void Credit(WordRecord& entry, int start, const Configuration& config, Findings& findings) {
  const int ringSize = config.m_distantNb;
  std::vector<int>& ring = entry.m_startRing;
  const int slot = entry.m_count % ringSize;
  ++entry.m_count;
  ring[slot] = start;
  if (config.m_distantActive != 0) {
    const int oldest = ring[(slot + 1) % ringSize];
    if (oldest != -1 && start - oldest < config.m_distantDistance) {
      // The starts this ring held when it last closed are marked already.
      for (int credit = std::max(entry.m_count - ringSize, entry.m_distantMarked);
           credit < entry.m_count; ++credit) {
        findings.distantMarks.marked[ring[credit % ringSize]] = true;
      }
      entry.m_distantMarked = entry.m_count;
      findings.distantMarks.found += ringSize;
    }
  }
  if (config.m_closeActive != 0) {
    const int previous = ring[(slot + ringSize - 1) % ringSize];
    if (previous != -1 && start - previous < config.m_closeDistance) {
      findings.closeMarks.marked[previous] = true;
      findings.closeMarks.marked[start] = true;
      findings.closeMarks.found += 2;
    }
  }
}

// How many first bytes of the word every form it credits begins with. An occurrence credits
// only forms that share its first two bytes (any third byte, 0xFF included). A similar form
// other than the word itself shares with it at least m_sameNbLetters bytes and more than
// m_samePercent % of the longer one's bytes, so more than that share of the word's own; without
// the similar-words option only the word itself is similar. The forms to compare lie in the
// narrower range of those bytes.
std::size_t CreditedBeginning(std::string_view word, const Configuration& config) {
  if (config.m_sameActive == 0) {
    return word.size();
  }
  const auto length = static_cast<std::int64_t>(word.size());
  const std::int64_t share = length * config.m_samePercent / 100 + 1;
  const std::int64_t shared =
      std::max({std::int64_t{2}, static_cast<std::int64_t>(config.m_sameNbLetters), share});
  return static_cast<std::size_t>(std::min(length, shared));
}

// Counts an occurrence of a word that passed the skip test.
void CountOccurrence(std::string_view word, int start, const Configuration& config,
                     Findings& findings) {
  findings.table.AddAndVisitPrefix(word, CreditedBeginning(word, config), [&](WordRecord& entry) {
    if (IsSimilarWord(word, entry.m_form, config)) {
      Credit(entry, start, config, findings);
    }
  });
}

void HandleWord(std::string_view word, int start, const Configuration& config, Findings& findings) {
  // A skipped word can still be a searched word.
  if (config.m_wordsActive != 0 && IsSearchedWord(word, config)) {
    findings.wordMatches.push_back(start);
  }
  if (config.m_skipActive != 0 && IsSkippedWord(word, config)) {
    return;
  }
  CountOccurrence(word, start, config, findings);
}

Findings Scan(const std::string& text, const Configuration& config, ProgressGauge& gauge) {
  Findings findings(config, text.size());
  const double length = static_cast<double>(text.size());
  ProgressSteps steps(kScanPeriod);
  CutIntoWords(
      text,
      [&](int p) {
        if (steps.Take()) {
          ShowProgress(gauge, p * 0.5 / length);
        }
        if (config.m_phrasesActive != 0) {
          FindPhrasesAt(text, p, config, findings);
        }
      },
      [&](std::string_view word, int start, int) { HandleWord(word, start, config, findings); });
  return findings;
}

// One painting pass over `count` elements; rangeOf(k) gives the positions of element k.
template <typename RangeOf>
void PaintPass(TextSurface& editor, ProgressGauge& gauge, std::size_t count, double base,
               Rgb colour, RangeOf rangeOf) {
  ProgressSteps steps(kPaintPeriod);
  for (std::size_t k = 0; k < count; ++k) {
    if (steps.Take()) {
      ShowProgress(gauge, static_cast<double>(k) * 0.1 / static_cast<double>(count) + base);
    }
    const auto [from, to] = rangeOf(k);
    editor.PaintBackground(from, to, colour);
  }
}

void PaintWordStarts(TextSurface& editor, ProgressGauge& gauge, const std::string& text,
                     const std::vector<int>& starts, double base, Rgb colour) {
  PaintPass(editor, gauge, starts.size(), base, colour, [&](std::size_t k) {
    return std::pair{starts[k], FindWordEnd(text, starts[k])};
  });
}

// The pass over a kind of repetition: the gauge moves as over every start found, in the
// order found, and each start is painted once.
void PaintRepetitions(TextSurface& editor, ProgressGauge& gauge, const std::string& text,
                      const RepetitionMarks& marks, double base, Rgb colour) {
  {
    ProgressSteps steps(kPaintPeriod);
    const auto found = static_cast<double>(marks.found);
    steps.TakeMany(marks.found, [&](std::int64_t k) {
      ShowProgress(gauge, static_cast<double>(k) * 0.1 / found + base);
    });
  }
  for (std::size_t p = 0; p < marks.marked.size(); ++p) {
    if (marks.marked[p]) {
      editor.PaintBackground(static_cast<int>(p), FindWordEnd(text, static_cast<int>(p)), colour);
    }
  }
}

// Later passes paint over earlier ones: close over distant over searched word over phrase.
void PaintFindings(TextSurface& editor, ProgressGauge& gauge, const std::string& text,
                   const Findings& findings) {
  using namespace HighlightScheme;
  editor.PaintBackground(0, static_cast<int>(text.size()), White);
  const std::vector<PhraseMatch>& phrases = findings.phraseMatches;
  PaintPass(editor, gauge, phrases.size(), 0.5, Phrase, [&](std::size_t k) {
    return std::pair{phrases[k].start, phrases[k].start + phrases[k].length};
  });
  PaintWordStarts(editor, gauge, text, findings.wordMatches, 0.6, SearchedWord);
  PaintRepetitions(editor, gauge, text, findings.distantMarks, 0.7, Distant);
  PaintRepetitions(editor, gauge, text, findings.closeMarks, 0.8, Close);
}

}  // namespace

void ProcessText(const Configuration& config, ProgressGauge& gauge, std::string& lastWord,
                 TextSurface& editor, std::string& topListText) {
  std::string text = editor.GetText();
  ToLowerInPlace(text);
  const Findings findings = Scan(text, config, gauge);
  lastWord.clear();
  {
    QuietRepaint quiet(editor);
    PaintFindings(editor, gauge, text, findings);
    ProcessHiddenAfterPainting(text, gauge, editor, config);
  }
  topListText = BuildTopListText(findings.table, config);
  gauge.SetValue(0);
}
