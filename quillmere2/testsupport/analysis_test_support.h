#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "config_file.h"
#include "memory_text_surface.h"
#include "words.h"

// The options a user starts with.
inline Configuration DefaultOptions() {
  Configuration config;
  SetDefaultConfiguration(config);
  return config;
}

// Every field of a record under its key, the hidden words last, so that a failed comparison
// names the field that differs.
inline std::vector<std::pair<std::string, std::variant<int, WordList>>> Fields(
    const Configuration& config) {
  std::vector<std::pair<std::string, std::variant<int, WordList>>> fields;
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.number != nullptr) {
      fields.emplace_back(option.key, config.*option.number);
    } else {
      fields.emplace_back(option.key, config.*option.list);
    }
  }
  fields.emplace_back("m_hiddenWords", config.m_hiddenWords);
  return fields;
}

// The loosest options the panel takes: every word similar to every form of its first two
// bytes, rings of 99 starts, every distance 999999. The repetitions found then grow with the
// square of the text; what the run keeps of them must not.
inline Configuration LoosestOptions() {
  Configuration config = DefaultOptions();
  config.m_skipActive = 0;
  config.m_sameNbLetters = 0;
  config.m_samePercent = 0;
  config.m_closeDistance = 999999;
  config.m_distantNb = 99;
  config.m_distantDistance = 999999;
  return config;
}

// The editor's colours as one character per position, so a whole text's colours read at a
// glance: '.' white; C D S P close, distant, searched word, phrase; c d s p their grey;
// 1 2 3 4 their light red; 0 the light red of no kind; '?' anything else.
namespace colour_map {
struct Entry {
  char symbol;
  Rgb colour;
};
inline constexpr Entry kEntries[] = {
    {'.', HighlightScheme::White},          {'C', HighlightScheme::Close},
    {'D', HighlightScheme::Distant},        {'S', HighlightScheme::SearchedWord},
    {'P', HighlightScheme::Phrase},         {'c', HighlightScheme::HiddenKinds[0]},
    {'d', HighlightScheme::HiddenKinds[1]}, {'s', HighlightScheme::HiddenKinds[2]},
    {'p', HighlightScheme::HiddenKinds[3]}, {'1', HighlightScheme::MarkedKinds[0]},
    {'2', HighlightScheme::MarkedKinds[1]}, {'3', HighlightScheme::MarkedKinds[2]},
    {'4', HighlightScheme::MarkedKinds[3]}, {'0', HighlightScheme::MarkedNone},
};
}  // namespace colour_map

inline std::string ColourMap(const MemoryTextSurface& surface) {
  std::string map;
  for (const Rgb& colour : surface.Backgrounds()) {
    char symbol = '?';
    for (const colour_map::Entry& entry : colour_map::kEntries) {
      if (entry.colour == colour) {
        symbol = entry.symbol;
      }
    }
    map += symbol;
  }
  return map;
}

// Gives each position the colour of its character in the map, then forgets these paints.
inline void PaintColourMap(MemoryTextSurface& surface, const std::string& map) {
  for (int p = 0; p < static_cast<int>(map.size()); ++p) {
    for (const colour_map::Entry& entry : colour_map::kEntries) {
      if (entry.symbol == map[p]) {
        surface.PaintBackground(p, p + 1, entry.colour);
      }
    }
  }
  surface.ClearPaints();
}

// The top list's colours: '-' the list's background, '#' a marked line, '?' anything else.
inline std::string TopListMap(const MemoryTextSurface& topList) {
  std::string map;
  for (const Rgb& colour : topList.Backgrounds()) {
    map += colour == HighlightScheme::WindowBackground ? '-'
           : colour == HighlightScheme::TopListMark    ? '#'
                                                       : '?';
  }
  return map;
}
