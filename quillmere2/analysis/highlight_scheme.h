#pragma once

#include <cstdint>
#include <optional>

// The background colours of the second edition's editor. The blue channel of a hidden or
// marked colour tells the kind of the word.
struct Rgb {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class HighlightKind { Close, Distant, SearchedWord, Phrase };

namespace HighlightScheme {
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Close{255, 255, 140};
inline constexpr Rgb Distant{180, 255, 180};
inline constexpr Rgb SearchedWord{180, 230, 255};
inline constexpr Rgb Phrase{220, 200, 255};
inline constexpr Rgb MarkedNone{255, 140, 140};

inline constexpr Rgb Kinds[] = {Close, Distant, SearchedWord, Phrase};
inline constexpr Rgb HiddenKinds[] = {
    {235, 235, 233}, {235, 235, 234}, {235, 235, 235}, {235, 235, 236}};
inline constexpr Rgb MarkedKinds[] = {
    {255, 140, 138}, {255, 140, 139}, {255, 140, 141}, {255, 140, 142}};

// Window colours beside the scheme.
inline constexpr Rgb WindowBackground{246, 253, 255};
inline constexpr Rgb SectionBackground{240, 240, 240};
inline constexpr Rgb TopListMark{255, 140, 140};

inline constexpr Rgb ColourOf(HighlightKind kind) { return Kinds[static_cast<int>(kind)]; }
inline constexpr Rgb ColourHidden(HighlightKind kind) {
  return HiddenKinds[static_cast<int>(kind)];
}
inline constexpr Rgb ColourMarked(HighlightKind kind) {
  return MarkedKinds[static_cast<int>(kind)];
}

// The kind whose colour in a family (Kinds, HiddenKinds or MarkedKinds) is `colour`.
inline constexpr std::optional<HighlightKind> FindKind(Rgb colour, const Rgb (&family)[4]) {
  for (int kind = 0; kind < 4; ++kind) {
    if (family[kind] == colour) {
      return static_cast<HighlightKind>(kind);
    }
  }
  return std::nullopt;
}
}  // namespace HighlightScheme
