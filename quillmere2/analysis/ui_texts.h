#pragma once

#include <map>
#include <string>

// The numbered interface texts of the second edition (Windows-1252 bytes).
using UiTextTable = std::map<int, std::string>;

// A copy of the text with this id, or an empty string when there is none.
std::string GetUiText(int id);
// Fills the table with every interface text.
void BuildUiTexts(UiTextTable& table);
