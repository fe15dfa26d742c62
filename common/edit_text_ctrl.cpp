#include "edit_text_ctrl.h"

#include <gtk/gtk.h>
#include <wx/intl.h>

#include "text_buffer_edits.h"
#include "view_keeper.h"

wxBEGIN_EVENT_TABLE(EditTextCtrl, wxTextCtrl)
  EVT_KEY_DOWN(EditTextCtrl::OnEditKey)
  EVT_MENU(wxID_CLEAR, EditTextCtrl::OnDelete)
  EVT_MENU(wxID_SELECTALL, EditTextCtrl::OnSelectAll)
  EVT_UPDATE_UI(wxID_CLEAR, EditTextCtrl::OnUpdateDelete)
  EVT_UPDATE_UI(wxID_SELECTALL, EditTextCtrl::OnUpdateSelectAll)
wxEND_EVENT_TABLE()

namespace {

GtkWidget* TextViewOf(wxTextCtrl& control) {
  return gtk_bin_get_child(GTK_BIN(control.GetHandle()));
}

void OnUndoItem(GtkMenuItem*, gpointer control) { static_cast<EditTextCtrl*>(control)->Undo(); }

void OnRedoItem(GtkMenuItem*, gpointer control) { static_cast<EditTextCtrl*>(control)->Redo(); }

GtkWidget* NewMenuItem(const char* label, bool enabled, GCallback act, gpointer control) {
  wxString mnemonic = wxGetTranslation(label);
  mnemonic.Replace("&", "_");
  GtkWidget* item = gtk_menu_item_new_with_mnemonic(mnemonic.utf8_str());
  gtk_widget_set_sensitive(item, enabled);
  g_signal_connect(item, "activate", act, control);
  gtk_widget_show(item);
  return item;
}

// GTK's own context menu, which a control shows unless its owner shows one of its own, has
// no Undo and Redo: they go on top of it, as in the original platform's menu.
void AddUndoItems(GtkTextView*, GtkWidget* popup, gpointer control) {
  if (!GTK_IS_MENU_SHELL(popup)) {
    return;  // a touch screen's bubble
  }
  const auto* edits = static_cast<EditTextCtrl*>(control);
  GtkWidget* separator = gtk_separator_menu_item_new();
  gtk_widget_show(separator);
  gtk_menu_shell_prepend(GTK_MENU_SHELL(popup), separator);
  gtk_menu_shell_prepend(GTK_MENU_SHELL(popup),
                         NewMenuItem("&Redo", edits->CanRedo(), G_CALLBACK(OnRedoItem), control));
  gtk_menu_shell_prepend(GTK_MENU_SHELL(popup),
                         NewMenuItem("&Undo", edits->CanUndo(), G_CALLBACK(OnUndoItem), control));
}

}  // namespace

EditTextCtrl::EditTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxSize& size, long style, const wxString& name)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, size, style, wxDefaultValidator, name),
      m_edits(std::make_unique<TextBufferEdits>(*this)),
      m_view(std::make_unique<ViewKeeper>(*this)) {
  g_signal_connect(TextViewOf(*this), "populate-popup", G_CALLBACK(AddUndoItems), this);
}

EditTextCtrl::~EditTextCtrl() { g_signal_handlers_disconnect_by_data(TextViewOf(*this), this); }

bool EditTextCtrl::CanUndo() const { return IsEditable() && m_edits->CanUndo(); }

bool EditTextCtrl::CanRedo() const { return IsEditable() && m_edits->CanRedo(); }

void EditTextCtrl::Undo() {
  if (IsEditable()) {
    MoveCaret(m_edits->Undo());
  }
}

void EditTextCtrl::Redo() {
  if (IsEditable()) {
    MoveCaret(m_edits->Redo());
  }
}

void EditTextCtrl::DoSetValue(const wxString& value, int flags) {
  m_edits->ForgetHistory();
  wxTextCtrl::DoSetValue(value, flags);
}

void EditTextCtrl::MoveCaret(long position) {
  if (position < 0) {
    return;
  }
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
  if (CanCut()) {
    m_edits->DeleteSelection();
  }
}

void EditTextCtrl::OnSelectAll(wxCommandEvent&) { SelectAll(); }

void EditTextCtrl::OnUpdateDelete(wxUpdateUIEvent& event) { event.Enable(CanCut()); }

void EditTextCtrl::OnUpdateSelectAll(wxUpdateUIEvent& event) {
  event.Enable(GetLastPosition() > 0);
}
