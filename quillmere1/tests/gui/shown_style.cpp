/*
 * Reads back the style a wxTextCtrl shows at one position as a TextStyle, and prints a TextStyle
 * so that failed comparisons name the colours, size and flags.
 */
#include "shown_style.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

RgbColour ToRgb(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

}  // namespace

// A failed GetStyle fails the calling test, but a style is still built from the default attribute.
TextStyle ShownStyle(wxTextCtrl& control, long position) {
  wxTextAttr attr;
  EXPECT_TRUE(control.GetStyle(position, attr)) << position;
  TextStyle style;
  style.textColour = ToRgb(attr.GetTextColour());
  style.background =
      attr.HasBackgroundColour() ? ToRgb(attr.GetBackgroundColour()) : RgbColour{255, 255, 255};
  style.pointSize = attr.GetFontSize();
  // Italic and bold hold only for exactly these style and weight values; any other weight counts
  // as not bold.
  style.italic = attr.GetFontStyle() == wxFONTSTYLE_ITALIC;
  style.bold = attr.GetFontWeight() == wxFONTWEIGHT_BOLD;
  style.underlined = attr.GetFontUnderlined();
  return style;
}

std::ostream& operator<<(std::ostream& out, const TextStyle& style) {
  const auto rgb = [](RgbColour c) {
    return "(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + ")";
  };
  // A neutral style prints as "text (100,100,100) on (255,255,255), 8 pt", with no flag words.
  return out << "text " << rgb(style.textColour) << " on " << rgb(style.background) << ", "
             << style.pointSize << " pt" << (style.bold ? ", bold" : "")
             << (style.italic ? ", italic" : "") << (style.underlined ? ", underlined" : "");
}
