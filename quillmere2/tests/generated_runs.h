#pragma once

#include <random>
#include <string>

#include "configuration.h"

// Prose from a small vocabulary, up to `maxWords` words: similar forms, capitals, accents, a
// third byte 0xFF, digits, words over 50 bytes, one-byte words, forms sharing more than eight
// bytes, CR LF line ends, so that every kind of finding and colour occurs.
std::string GenerateRunText(std::mt19937& random, int maxWords);
// Options drawn anywhere in their ranges (clamped), often at a bound, with lists that match the
// generated prose.
Configuration GenerateRunOptions(std::mt19937& random);
