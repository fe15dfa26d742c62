#include "top_list_text_ctrl.h"

TopListTextCtrl::TopListTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size,
                                 long style, std::string* markedWordRef, MainWindow* mainWindow)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, size, style),
      m_markedWordRef(markedWordRef),
      m_mainWindow(mainWindow) {}

