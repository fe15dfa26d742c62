#include "text_ctrl_custom.h"

#include <wx/intl.h>
#include <wx/menu.h>

#include "character_position.h"
#include "frame_main.h"
#include "ids.h"
#include "toolkit_values.h"

wxBEGIN_EVENT_TABLE(TextCtrlCustom, EditTextCtrl)
  EVT_LEFT_DOWN(TextCtrlCustom::OnLeftDown)
  EVT_CONTEXT_MENU(TextCtrlCustom::OnContextMenu)
  EVT_MENU(ID_ADD_SKIP, TextCtrlCustom::OnMenuAddSkip)
  EVT_MENU(ID_TOGGLE_HIDDEN, TextCtrlCustom::OnMenuToggleHidden)
wxEND_EVENT_TABLE()

TextCtrlCustom::TextCtrlCustom(bool isMain, FrameMain* owner, wxWindow* parent, wxWindowID id,
                               const wxString& value, const wxSize& size, long style,
                               const wxString& name)
    : EditTextCtrl(parent, id, value, size, style, name), m_isMain(isMain), m_owner(owner) {
  BuildContextMenu();
}

TextCtrlCustom::~TextCtrlCustom() { delete m_contextMenu; }

// The standard edit items are carried out by the base controls' own handlers.
void TextCtrlCustom::BuildContextMenu() {
  m_contextMenu = new wxMenu;
  if (m_isMain) {
    m_contextMenu->Append(ID_ADD_SKIP, UiText(11));
    m_contextMenu->Append(ID_TOGGLE_HIDDEN, UiText(12));
    m_contextMenu->AppendSeparator();
  }
  m_contextMenu->Append(wxID_UNDO, wxGetTranslation("&Undo"));
  m_contextMenu->Append(wxID_REDO, wxGetTranslation("&Redo"));
  m_contextMenu->AppendSeparator();
  m_contextMenu->Append(wxID_CUT, wxGetTranslation("Cu&t"));
  m_contextMenu->Append(wxID_COPY, wxGetTranslation("&Copy"));
  m_contextMenu->Append(wxID_PASTE, wxGetTranslation("&Paste"));
  m_contextMenu->Append(wxID_CLEAR, wxGetTranslation("&Delete"));
  m_contextMenu->AppendSeparator();
  m_contextMenu->Append(wxID_SELECTALL, wxGetTranslation("Select &All"));
}

// The word action runs to its end, repaint included, before the toolkit places the caret.
void TextCtrlCustom::OnLeftDown(wxMouseEvent& event) {
  const long position = CharacterPositionAt(*this, event.GetPosition());
  if (position >= 0) {
    if (m_isMain) {
      m_owner->OnWordClick(position, event.ControlDown(), event.AltDown());
    } else {
      m_owner->OnTopListClick(position);
    }
  }
  event.Skip();
}

// Not skipped, so the toolkit's own menu never shows; the menu items act on the word under
// the mouse where the menu was opened, not on the caret's word. A menu opened from the
// keyboard has no mouse position: it acts on the caret's word.
void TextCtrlCustom::OnContextMenu(wxContextMenuEvent& event) {
  const wxPoint point = event.GetPosition();
  m_menuPosition = point == wxDefaultPosition ? GetInsertionPoint()
                                              : CharacterPositionAt(*this, ScreenToClient(point));
  PopupMenu(m_contextMenu);
}

void TextCtrlCustom::OnMenuAddSkip(wxCommandEvent&) {
  m_owner->OnWordClick(m_menuPosition, true, false);
}

void TextCtrlCustom::OnMenuToggleHidden(wxCommandEvent&) {
  m_owner->OnWordClick(m_menuPosition, false, true);
}
