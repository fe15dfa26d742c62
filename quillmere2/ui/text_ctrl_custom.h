#pragma once

#include <wx/textctrl.h>

class FrameMain;
class wxMenu;

// The rich text control of the editor and of the top list: it turns mouse actions into
// word actions of the main window, which owns both instances.
class TextCtrlCustom : public wxTextCtrl {
 public:
  TextCtrlCustom(bool isMain, FrameMain* owner, wxWindow* parent, wxWindowID id,
                 const wxString& value, const wxSize& size, long style, const wxString& name);
  ~TextCtrlCustom() override;

 private:
  void BuildContextMenu();
  void OnContextMenu(wxContextMenuEvent& event);

  wxMenu* m_contextMenu = nullptr;
  bool m_isMain;        // the editor; the top list otherwise
  FrameMain* m_owner;   // receives the clicks; not owned
  // Character position under the mouse when the context menu was last opened.
  long m_menuPosition = 0;

  wxDECLARE_EVENT_TABLE();
};
