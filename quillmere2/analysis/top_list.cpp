#include "top_list.h"

#include <algorithm>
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
  table.ForEach([&](const WordRecord& record) { ranked.push_back({record.m_form, record.m_count, false}); });
  // Equal counts keep the byte order of their forms.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.count > b.count; });

  std::string text;
  int headlines = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (ranked[i].consumed) continue;
    AppendHeadline(text, ranked[i].count, ranked[i].form);
    if (++headlines >= kMaxHeadlines) break;
    for (std::size_t j = i + 1; j < ranked.size(); ++j) {
      if (ranked[j].consumed || !IsSimilarWord(ranked[i].form, ranked[j].form, config)) continue;
      AppendSimilarForm(text, ranked[j].form);
      ranked[j].consumed = true;
    }
  }
  return text;
}
