#pragma once

#include <wx/dialog.h>

class MainWindow;

// Help > "Help": three blocks of fixed text on what the program does and what its
// parameters mean. Modal, without buttons; the title bar's close box closes it.
class HelpDialog : public wxDialog {
 public:
  // The main window only places the dialog; the dialog has no parent.
  explicit HelpDialog(const MainWindow* mainWindow);
};
