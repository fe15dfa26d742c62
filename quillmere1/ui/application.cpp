#include "application.h"

#include "main_window.h"

wxIMPLEMENT_APP(Application);

bool Application::OnInit() {
  // The base class's OnInit would parse the command line, which the program has none of.
  auto* window = new MainWindow("Quillmere", wxPoint(150, 50), wxSize(765, 600));
  window->Show(true);
  SetTopWindow(window);
  return true;
}
