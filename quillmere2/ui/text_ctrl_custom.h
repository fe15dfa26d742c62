#pragma once

#include "edit_text_ctrl.h"

class FrameMain;
class wxMenu;

// The rich text control of the editor and of the top list: it turns mouse actions into
// word actions of the main window, which owns both instances.
class TextCtrlCustom : public EditTextCtrl {
 public:
  TextCtrlCustom(bool isMain, FrameMain* owner, wxWindow* parent, wxWindowID id,
                 const wxString& value, const wxSize& size, long style, const wxString& name);
  ~TextCtrlCustom() override;

 private:
  void BuildContextMenu();
  void OnLeftDown(wxMouseEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnMenuAddSkip(wxCommandEvent& event);
  void OnMenuToggleHidden(wxCommandEvent& event);

  wxMenu* m_contextMenu = nullptr;
  bool m_isMain;       // the editor; the top list otherwise
  FrameMain* m_owner;  // receives the clicks; not owned
  // Character position under the mouse when the context menu was last opened (the caret's,
  // when opened from the keyboard); -1 when the toolkit could not tell one.
  long m_menuPosition = -1;

  wxDECLARE_EVENT_TABLE();
};
