#pragma once

#include "styled_surface.h"

struct WordEntry;

inline constexpr RgbColour kWhite{255, 255, 255};
inline constexpr RgbColour IntermediateBackground{180, 200, 255};
inline constexpr RgbColour SmallBackground{255, 255, 180};
inline constexpr RgbColour ClickMarkBackground{255, 140, 140};

enum class RepetitionKind { Intermediate = 1, Small = 2 };

// Bold, 10 points, in the word's own colour: italic on light blue for an intermediate
// repetition, underlined on light yellow for a small one.
TextStyle MakeRepetitionStyle(RepetitionKind kind, const WordEntry& entry);
// Grey 8-point text on white: the editor before and between runs.
TextStyle MakeNeutralStyle();
