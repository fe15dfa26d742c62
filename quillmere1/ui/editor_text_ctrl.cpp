#include "editor_text_ctrl.h"

EditorTextCtrl::EditorTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                               std::string* markedWordRef, MainWindow* mainWindow)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, size, style),
      m_markedWordRef(markedWordRef),
      m_mainWindow(mainWindow) {}

