#include "top_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaxHeadlines = 101;

void AppendHeadline(std::string& text, int count, std::string_view form) {
  char number[16];
  std::snprintf(number, sizeof number, "%3d", count);
  text += number;
  text += " : ";
  text += form;
  text += '\n';
}

std::size_t FirstByte(std::string_view form) { return static_cast<unsigned char>(form[0]); }

void AppendSimilarForm(std::string& text, std::string_view form) {
  text += "       ";
  text += form;
  text += '\n';
}

}  // namespace

std::string BuildTopListText(const WordTable& table, const Configuration& config) {
  struct Ranked {
    std::string_view form;
    int count;
    bool consumed;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(table.size());
  table.ForEach([&](const WordRecord& record) {
    ranked.push_back({record.m_form, record.m_count, false});
  });
  // Equal counts keep the byte order of their forms.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.count > b.count; });

  // A form similar to a headline begins with the headline's first byte (the common beginning
  // must exceed a share of 0 % or more), so its similar forms are looked for among the later
  // forms of that byte only.
  std::array<std::vector<std::size_t>, 256> byFirstByte;  // positions in `ranked`, ascending
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    byFirstByte[FirstByte(ranked[i].form)].push_back(i);
  }

  std::string text;
  int headlines = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (ranked[i].consumed) {
      continue;
    }
    AppendHeadline(text, ranked[i].count, ranked[i].form);
    if (++headlines >= kMaxHeadlines) {
      break;
    }
    const std::vector<std::size_t>& sameFirstByte = byFirstByte[FirstByte(ranked[i].form)];
    const auto firstLater = std::upper_bound(sameFirstByte.begin(), sameFirstByte.end(), i);
    for (auto j = firstLater; j != sameFirstByte.end(); ++j) {
      Ranked& later = ranked[*j];
      if (later.consumed || !IsSimilarWord(ranked[i].form, later.form, config)) {
        continue;
      }
      AppendSimilarForm(text, later.form);
      later.consumed = true;
    }
  }
  return text;
}
