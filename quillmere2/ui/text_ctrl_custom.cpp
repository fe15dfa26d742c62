#include "text_ctrl_custom.h"

#include <wx/intl.h>
#include <wx/menu.h>

#include "frame_main.h"
#include "ids.h"
#include "toolkit_values.h"

wxBEGIN_EVENT_TABLE(TextCtrlCustom, wxTextCtrl)
  EVT_LEFT_DOWN(TextCtrlCustom::OnLeftDown)
  EVT_CONTEXT_MENU(TextCtrlCustom::OnContextMenu)
  EVT_MENU(ID_ADD_SKIP, TextCtrlCustom::OnMenuAddSkip)
  EVT_MENU(ID_TOGGLE_HIDDEN, TextCtrlCustom::OnMenuToggleHidden)
wxEND_EVENT_TABLE()

namespace {

// The position of the character under a point of the control, or -1 when the toolkit cannot
// tell one. GTK's hit test gives the character boundary nearest to the point, which in the
// right half of a character is the boundary after it: the click is meant for the character.
long PositionAt(const wxTextCtrl& control, const wxPoint& point) {
  long position = -1;
  if (control.HitTest(point, &position) == wxTE_HT_UNKNOWN) return -1;
  if (position > 0) {
    const wxPoint boundary = control.PositionToCoords(position);
    const bool sameLine = control.PositionToCoords(position - 1).y == boundary.y;
    if (sameLine && point.x < boundary.x) return position - 1;
  }
  return position;
}

}  // namespace

TextCtrlCustom::TextCtrlCustom(bool isMain, FrameMain* owner, wxWindow* parent, wxWindowID id,
                               const wxString& value, const wxSize& size, long style,
                               const wxString& name)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, size, style, wxDefaultValidator, name),
      m_isMain(isMain),
      m_owner(owner) {
  BuildContextMenu();
}

TextCtrlCustom::~TextCtrlCustom() { delete m_contextMenu; }

// The standard edit items are carried out by the base control's own handlers.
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
  const long position = PositionAt(*this, event.GetPosition());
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
// the mouse where the menu was opened, not on the caret's word.
void TextCtrlCustom::OnContextMenu(wxContextMenuEvent& event) {
  m_menuPosition = PositionAt(*this, ScreenToClient(event.GetPosition()));
  PopupMenu(m_contextMenu);
}

void TextCtrlCustom::OnMenuAddSkip(wxCommandEvent&) {
  m_owner->OnWordClick(m_menuPosition, true, false);
}

void TextCtrlCustom::OnMenuToggleHidden(wxCommandEvent&) {
  m_owner->OnWordClick(m_menuPosition, false, true);
}
