#pragma once

#include <vector>

#include "configuration.h"

// The fifteen numbers of the second edition's record, in the order of "config.txt".
inline std::vector<int*> NumberFields(Configuration& config) {
  std::vector<int*> fields;
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.number != nullptr) {
      fields.push_back(&(config.*option.number));
    }
  }
  return fields;
}

// Every field, the hidden words too.
inline bool SameRecord(const Configuration& a, const Configuration& b) {
  for (const ConfigurationOption& option : kConfigurationOptions) {
    const bool same = option.number != nullptr ? a.*option.number == b.*option.number
                                               : a.*option.list == b.*option.list;
    if (!same) {
      return false;
    }
  }
  return a.m_hiddenWords == b.m_hiddenWords;
}
