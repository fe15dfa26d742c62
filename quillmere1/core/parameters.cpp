/*
 * Brings every numeric parameter into its option's range; text parameters are left as they are.
 */
#include "parameters.h"

#include <algorithm>

void Parameters::ClampParameters() {
  for (const ParameterOption& option : kParameterOptions) {
    if (option.number != nullptr) {
      this->*option.number = std::clamp(this->*option.number, option.low, option.high);
    }
  }
}
