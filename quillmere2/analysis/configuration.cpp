/*
 * Brings each switch and number of a configuration into the range its option table gives.
 */
#include "configuration.h"

#include <algorithm>

void ClampConfiguration(Configuration& config) {
  for (const ConfigurationOption& option : kConfigurationOptions) {
    if (option.number != nullptr) {
      config.*option.number = std::clamp(config.*option.number, option.low, option.high);
    }
  }
}
