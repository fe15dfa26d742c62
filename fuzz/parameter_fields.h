/*
 * Walks kParameterOptions, each entry holding a member pointer either to a number or to a text.
 * This collects the numbers of a record as pointers and compares two records field by field.
 */
#pragma once

#include <vector>

#include "parameters.h"

// The seven numbers of the first edition's record, in its order.
inline std::vector<int*> NumberFields(Parameters& parameters) {
  std::vector<int*> fields;
  for (const ParameterOption& option : kParameterOptions) {
    if (option.number != nullptr) {
      fields.push_back(&(parameters.*option.number));
    }
  }
  return fields;
}

inline bool SameRecord(const Parameters& a, const Parameters& b) {
  for (const ParameterOption& option : kParameterOptions) {
    const bool same = option.number != nullptr ? a.*option.number == b.*option.number
                                               : a.*option.text == b.*option.text;
    if (!same) {
      return false;
    }
  }
  return true;
}
