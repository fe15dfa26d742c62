#pragma once

#include <string>
#include <vector>

#include "configuration.h"

// "config.txt": the options kept from one start to the next.
using ConfigLines = std::vector<std::string>;

// True only when the file exists, has lines and holds all nineteen keys; clamps what it read.
// A regular file that cannot be read goes to the toolkit's log; anything else is left alone.
bool LoadConfiguration(Configuration& config, const std::string& fileName);
// Rewrites the file whole (see ReplaceFile); failures go to the toolkit's log.
void SaveConfiguration(const Configuration& config, const std::string& fileName);
void SetDefaultConfiguration(Configuration& config);

bool FindConfigValue(const ConfigLines& lines, const std::string& key, std::string& value);
bool ReadConfigInt(const ConfigLines& lines, const std::string& key, int& field);
bool ReadConfigWordList(const ConfigLines& lines, const std::string& key, WordList& list);
bool ReadConfigPhraseList(const ConfigLines& lines, const std::string& key, WordList& list);
