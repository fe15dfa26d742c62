#pragma once

#include <string>

#include "highlight_scheme.h"

// What the analysis sees of a text control (the editor or the top list): its text as
// Windows-1252 bytes, one byte per position, and the background colour of each position.
// The program binds it to the toolkit's rich text control; tests and benchmarks use the
// in-memory surface.
class TextSurface {
 public:
  virtual ~TextSurface() = default;

  virtual std::string GetText() = 0;
  // Paints the background of the positions [from, to); text colour and font stay.
  virtual void PaintBackground(int from, int to, Rgb colour) = 0;
  // The background at a position; a position never painted, or the end of the text,
  // reads as white.
  virtual Rgb GetBackground(int position) = 0;

  // Vertical scroll position, in the control's own units.
  virtual int GetScrollPos() = 0;
  // Sets the vertical scroll position back and refreshes the control.
  virtual void SetScrollPos(int position) = 0;
  virtual void Show(bool show) = 0;
  virtual bool IsShown() = 0;
  // Moves the caret or selection; a visible control scrolls to it.
  virtual void SetSelection(int from, int to) = 0;
};
