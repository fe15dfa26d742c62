#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "generated_runs.h"
#include "memory_progress_gauge.h"
#include "memory_text_surface.h"
#include "process_text.h"
#include "progress.h"

namespace {

// The run done the plain way, step by step: every word form in a byte-ordered map, each
// occurrence compared with every form that begins with its first two bytes, the list lookups
// tried item by item, the top list's headlines compared with every later form. The run proper
// narrows all of these; it must find exactly the same.
struct PlainRecord {
  int count = 0;
  std::vector<int> ring;
};

struct PlainRun {
  std::vector<MemoryTextSurface::Paint> paints;
  std::string topList;
  std::vector<int> gaugeValues;
};

// The shared step counter taken one step at a time: the gauge moves at a step whose counter,
// read before the step, is a multiple of the pass's period.
class PlainGauge {
 public:
  explicit PlainGauge(int tick) : m_tick(tick) {}
  void Step(int period, double fraction) {
    const int before = m_tick;
    m_tick = static_cast<int>(static_cast<unsigned>(m_tick) + 1u);
    if (before % period != 0) {
      return;
    }
    const float shown = static_cast<float>(fraction);
    m_values.push_back(static_cast<int>(static_cast<double>(shown) * 100.0));
  }
  int Tick() const { return m_tick; }
  std::vector<int>& Values() { return m_values; }

 private:
  int m_tick;
  std::vector<int> m_values;
};

bool InList(const std::string& word, const WordList& list, const Configuration& config) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& item) { return IsSimilarWord(word, item, config); });
}

void Credit(PlainRecord& record, int start, const Configuration& config, std::vector<int>& distant,
            std::vector<int>& close) {
  const int ringSize = config.m_distantNb;
  const int slot = record.count % ringSize;
  ++record.count;
  record.ring[static_cast<std::size_t>(slot)] = start;
  const int oldest = record.ring[static_cast<std::size_t>((slot + 1) % ringSize)];
  if (config.m_distantActive != 0 && oldest != -1 && start - oldest < config.m_distantDistance) {
    distant.insert(distant.end(), record.ring.begin(), record.ring.end());
  }
  const int previous = record.ring[static_cast<std::size_t>((slot + ringSize - 1) % ringSize)];
  if (config.m_closeActive != 0 && previous != -1 && start - previous < config.m_closeDistance) {
    close.push_back(previous);
    close.push_back(start);
  }
}

std::string PlainTopList(const std::map<std::string, PlainRecord>& table,
                         const Configuration& config) {
  std::vector<std::pair<std::string, int>> ranked;
  for (const auto& [form, record] : table) {
    ranked.emplace_back(form, record.count);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<bool> consumed(ranked.size(), false);
  std::string text;
  int headlines = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (consumed[i]) {
      continue;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%3d", ranked[i].second);
    text += std::string(number) + " : " + ranked[i].first + "\n";
    if (++headlines > 100) {
      break;
    }
    for (std::size_t j = i + 1; j < ranked.size(); ++j) {
      if (consumed[j] || !IsSimilarWord(ranked[i].first, ranked[j].first, config)) {
        continue;
      }
      text += "       " + ranked[j].first + "\n";
      consumed[j] = true;
    }
  }
  return text;
}

// Phrases are left out: their search is untouched by the narrowing. The hidden list is empty, so
// the hidden pass only takes its steps.
PlainRun RunPlainly(std::string text, const Configuration& config, PlainGauge& gauge) {
  ToLowerInPlace(text);
  const int n = static_cast<int>(text.size());
  std::map<std::string, PlainRecord> table;
  std::vector<int> searched, distant, close;
  std::string w;
  for (int p = 0; p < n; ++p) {
    gauge.Step(2000, p * 0.5 / n);
    const bool inside = IsWordChar(text[p]);
    if (inside) {
      w += text[p];
    }
    if ((inside && p != n - 1) || w.empty()) {
      continue;
    }
    const int length = static_cast<int>(w.size());
    const int start = inside ? n - length : p - length;
    if (config.m_wordsActive != 0 &&
        ((config.m_wordsLetterMin <= length && length <= config.m_wordsLetterMax) ||
         InList(w, config.m_wordsList, config) ||
         FindPartInWord(w, config.m_wordsPartsList) >= 0)) {
      searched.push_back(start);
    }
    const bool skipped = config.m_skipActive != 0 && (length < config.m_skipNbLettersMin ||
                                                      length > config.m_skipNbLettersMax ||
                                                      InList(w, config.m_skipWords, config));
    if (!skipped) {
      table.try_emplace(
          w, PlainRecord{0, std::vector<int>(static_cast<std::size_t>(config.m_distantNb), -1)});
      const std::string prefix = w.substr(0, 2);
      for (auto it = table.lower_bound(prefix); it != table.end() && it->first.starts_with(prefix);
           ++it) {
        if (IsSimilarWord(w, it->first, config)) {
          Credit(it->second, start, config, distant, close);
        }
      }
    }
    w.clear();
  }

  PlainRun run;
  run.paints.push_back({0, n, HighlightScheme::White, false});
  auto paintWords = [&](const std::vector<int>& starts, double base, Rgb colour) {
    for (std::size_t k = 0; k < starts.size(); ++k) {
      gauge.Step(100, static_cast<double>(k) * 0.1 / static_cast<double>(starts.size()) + base);
      run.paints.push_back({starts[k], FindWordEnd(text, starts[k]), colour, false});
    }
  };
  paintWords(searched, 0.6, HighlightScheme::SearchedWord);
  paintWords(distant, 0.7, HighlightScheme::Distant);
  paintWords(close, 0.8, HighlightScheme::Close);
  for (int p = 0; p < n; ++p) {
    gauge.Step(2000, 0.9 + 0.1 * p / n);
  }
  run.topList = PlainTopList(table, config);
  gauge.Values().push_back(0);
  run.gaugeValues = gauge.Values();
  return run;
}

// Every range painted, in each colour, once. A repetition's start may be found many times
// over; the run proper paints it once, the plain run as often as it was found.
std::set<std::tuple<int, int, int, int, int>> PaintedRanges(
    const std::vector<MemoryTextSurface::Paint>& paints) {
  std::set<std::tuple<int, int, int, int, int>> ranges;
  for (const MemoryTextSurface::Paint& paint : paints) {
    ranges.emplace(paint.colour.r, paint.colour.g, paint.colour.b, paint.from, paint.to);
  }
  return ranges;
}

std::vector<Rgb> FinalColours(const std::string& text,
                              const std::vector<MemoryTextSurface::Paint>& paints) {
  MemoryTextSurface surface(text);
  for (const MemoryTextSurface::Paint& paint : paints) {
    surface.PaintBackground(paint.from, paint.to, paint.colour);
  }
  return surface.Backgrounds();
}

class PlainRunEquivalence : public ::testing::TestWithParam<unsigned> {};

TEST_P(PlainRunEquivalence, RunPaintsListsAndStepsAsThePlainRunDoes) {
  std::mt19937 random(GetParam());
  const std::string text = GenerateRunText(random, 800);
  Configuration config = GenerateRunOptions(random);
  // Anywhere on the shared counter, its wrap included.
  SetProgressTick(static_cast<int>(random()));
  PlainGauge plainGauge(GetProgressTick());
  config.m_phrasesActive = 0;
  config.m_skipWords = {"table", "y", "\xe9t\xe9", ""};
  config.m_wordsList = {"chat", "jardinier"};
  config.m_wordsPartsList = {"ant"};

  MemoryTextSurface editor(text);
  MemoryProgressGauge gauge;
  std::string lastWord, topList;
  ProcessText(config, gauge, lastWord, editor, topList);
  const PlainRun plain = RunPlainly(text, config, plainGauge);
  EXPECT_EQ(topList, plain.topList);
  EXPECT_EQ(PaintedRanges(editor.Paints()), PaintedRanges(plain.paints));
  EXPECT_EQ(editor.Backgrounds(), FinalColours(text, plain.paints));
  EXPECT_EQ(gauge.Values(), plain.gaugeValues);
  EXPECT_EQ(GetProgressTick(), plainGauge.Tick());
}

INSTANTIATE_TEST_SUITE_P(GeneratedTexts, PlainRunEquivalence, ::testing::Range(1u, 301u));

}  // namespace
