#include <wx/app.h>

#include "frame_main.h"

// The application opens the one main window. The command line is ignored: the base
// class's OnInit, which would parse it, is not called.
class MyApp : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new FrameMain("Quillmere 2", wxPoint(150, 50), wxSize(980, 730));
    frame->Show(true);
    SetTopWindow(frame);
    return true;
  }
};

wxIMPLEMENT_APP(MyApp);
