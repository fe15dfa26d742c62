#pragma once

#include <string>

#include "edit_text_ctrl.h"

class MainWindow;

// One of the four columns of the most used words. A left click marks, in the editor,
// every occurrence of the word under the mouse.
class TopListTextCtrl : public EditTextCtrl {
 public:
  TopListTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                  std::string* markedWordRef, MainWindow* mainWindow);

 private:
  void OnColumnLeftDown(wxMouseEvent& event);

  std::string* m_markedWordRef;
  MainWindow* m_mainWindow;

  wxDECLARE_EVENT_TABLE();
};
