#include "window_minimum_size.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/toplevel.h>

void KeepMinimumSizeForControls(wxTopLevelWindow& window, const wxSize& minimum) {
  window.SetMinSize(minimum);
  window.Bind(wxEVT_SIZE, [&window, minimum](wxSizeEvent& event) {
    event.Skip();
    wxSizer* sizer = window.GetSizer();
    if (sizer == nullptr) {
      return;
    }
    // At the first size of a window the controls still measure their text in the font they
    // had before the theme's, and may ask for a few pixels more than they will need: what the
    // controls need keeps the window from shrinking further but never makes it grow.
    const wxSize size = window.GetSize();
    const wxSize needed = window.ClientToWindowSize(sizer->GetMinSize());
    const wxSize least(std::max(minimum.x, std::min(needed.x, size.x)),
                       std::max(minimum.y, std::min(needed.y, size.y)));
    if (least != window.GetMinSize()) {
      window.SetMinSize(least);
    }
  });
}
