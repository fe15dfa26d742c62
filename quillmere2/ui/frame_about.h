#pragma once

#include <wx/dialog.h>

// The About box: the program's name, its version and credits, and a link to its site.
// Built anew for every request and shown modally.
class FrameAbout : public wxDialog {
 public:
  FrameAbout();
};
