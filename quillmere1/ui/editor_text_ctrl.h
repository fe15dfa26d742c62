#pragma once

#include <string>

#include <wx/textctrl.h>

class MainWindow;

// The editor, which holds the text to analyse. A left click marks every occurrence of
// the word under the mouse.
class EditorTextCtrl : public wxTextCtrl {
 public:
  EditorTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                 std::string* markedWordRef, MainWindow* mainWindow);

 private:
  std::string* m_markedWordRef;
  MainWindow* m_mainWindow;
};
