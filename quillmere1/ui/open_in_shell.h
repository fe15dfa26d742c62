#pragma once

#include <string>

// Hands a web address to the desktop's default browser and returns at once. A failure
// (no browser configured) is ignored and shows nothing: opening a page is never worth
// an error box.
void OpenInShell(const std::string& address);
