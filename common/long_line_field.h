#pragma once

#include <wx/textctrl.h>

// The style of a multi-line field that may hold a whole dictionary on one line (a list of words
// to skip or to forget): its lines scroll sideways instead of wrapping. GTK takes seconds to
// wrap a 20,000-word line in a narrow field, over a minute for 100,000 words, and the window
// stays black meanwhile.
constexpr long kLongLineFieldStyle = wxTE_MULTILINE | wxHSCROLL;
