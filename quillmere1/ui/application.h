#pragma once

#include <wx/app.h>

// The first edition's application: opens the main window; the command line is ignored.
class Application : public wxApp {
 public:
  bool OnInit() override;
};
