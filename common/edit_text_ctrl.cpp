#include "edit_text_ctrl.h"

#include "text_buffer_edits.h"

wxBEGIN_EVENT_TABLE(EditTextCtrl, wxTextCtrl)
  EVT_KEY_DOWN(EditTextCtrl::OnEditKey)
  EVT_MENU(wxID_CLEAR, EditTextCtrl::OnDelete)
  EVT_MENU(wxID_SELECTALL, EditTextCtrl::OnSelectAll)
  EVT_UPDATE_UI(wxID_CLEAR, EditTextCtrl::OnUpdateDelete)
  EVT_UPDATE_UI(wxID_SELECTALL, EditTextCtrl::OnUpdateSelectAll)
wxEND_EVENT_TABLE()

EditTextCtrl::EditTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxSize& size, long style, const wxString& name)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, size, style, wxDefaultValidator, name),
      m_edits(std::make_unique<TextBufferEdits>(*this)) {}

EditTextCtrl::~EditTextCtrl() = default;

bool EditTextCtrl::CanUndo() const { return IsEditable() && m_edits->CanUndo(); }

bool EditTextCtrl::CanRedo() const { return IsEditable() && m_edits->CanRedo(); }

void EditTextCtrl::Undo() {
  if (IsEditable()) MoveCaret(m_edits->Undo());
}

void EditTextCtrl::Redo() {
  if (IsEditable()) MoveCaret(m_edits->Redo());
}

void EditTextCtrl::MoveCaret(long position) {
  if (position < 0) return;
  SetInsertionPoint(position);
  ShowPosition(position);
}

void EditTextCtrl::OnEditKey(wxKeyEvent& event) {
  if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'Z') {
    Undo();
  } else if ((event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'Y') ||
             (event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT) && event.GetKeyCode() == 'Z')) {
    Redo();
  } else {
    event.Skip();
  }
}

void EditTextCtrl::OnDelete(wxCommandEvent&) {
  if (CanCut()) m_edits->DeleteSelection();
}

void EditTextCtrl::OnSelectAll(wxCommandEvent&) { SelectAll(); }

void EditTextCtrl::OnUpdateDelete(wxUpdateUIEvent& event) { event.Enable(CanCut()); }

void EditTextCtrl::OnUpdateSelectAll(wxUpdateUIEvent& event) {
  event.Enable(GetLastPosition() > 0);
}
