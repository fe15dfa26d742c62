#pragma once

#include <string>

#include "configuration.h"
#include "progress_gauge.h"
#include "text_surface.h"

// The lower-cased word around a position of a control's text, as a click resolves it; empty
// past the end of the text or on a blank. The byte at the position always belongs to it, so a
// click on punctuation gives the word with its punctuation, which matches no word of the text.
std::string GetWordAt(const std::string& text, long position);

// A plain click on a word: the previous selection gets its colours back, the word and its
// similar forms are marked in the editor and, while the top list is shown, in the top list.
// A click in the editor scrolls the top list to the first marked line; a click in the top
// list leaves it where it is.
void SelectWord(std::string& lastWord, TextSurface& editor, TextSurface& topList,
                bool scrollTopList, const std::string& word, const Configuration& config,
                ProgressGauge& gauge);

// ALT+click: removes the first hidden entry similar to the word, or adds the word, and greys
// the editor again.
void ToggleHiddenWord(const std::string& word, Configuration& config, ProgressGauge& gauge,
                      TextSurface& editor);

// CTRL+click: the word joins the skip list unless a similar entry is there; the next run uses it.
void AddSkipWord(const std::string& word, Configuration& config);
