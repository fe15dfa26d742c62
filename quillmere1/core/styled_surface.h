#pragma once

#include <compare>
#include <cstdint>
#include <string>

// What the first edition's analysis sees of its editor: the text as Windows-1252 bytes,
// one byte per position, and a full style (text colour, background, font) per position.
// The program binds it to the toolkit's rich text control; tests and benchmarks use the
// in-memory surface.
struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend auto operator<=>(const RgbColour&, const RgbColour&) = default;
};

// Every style the program applies sets all of it; the font family is always the default
// one and the face name empty.
struct TextStyle {
  RgbColour textColour;
  RgbColour background;
  int pointSize = 8;
  bool italic = false;
  bool bold = false;
  bool underlined = false;
  // Ordered, so that styles can key a table.
  friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

class StyledSurface {
 public:
  virtual ~StyledSurface() = default;

  virtual std::string GetText() = 0;
  // Applies the whole style to the positions [from, to).
  virtual void SetStyle(int from, int to, const TextStyle& style) = 0;
  // The style of the character at a position.
  virtual TextStyle GetStyle(int position) = 0;
  virtual void Show(bool show) = 0;
  // Selects [from, to) and scrolls the control to it.
  virtual void SetSelection(int from, int to) = 0;
};
