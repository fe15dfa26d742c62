#pragma once

#include <wx/dialog.h>

class MainWindow;

// Help > "&About...": the release text and a link to the product page. Modal, without
// buttons; the title bar's close box closes it.
class AboutDialog : public wxDialog {
 public:
  // The main window only places the dialog; the dialog has no parent.
  explicit AboutDialog(const MainWindow* mainWindow);
};
