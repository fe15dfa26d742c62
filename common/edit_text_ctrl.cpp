#include "edit_text_ctrl.h"

#include <memory>

#include <gtk/gtk.h>
#include <wx/intl.h>
#include <wx/weakref.h>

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

// A Delete that deletes characters deletes the selection first; a Delete of words deletes
// from the caret.
void OnDeleteKey(GtkTextView* view, GtkDeleteType type, gint, gpointer control) {
  if (type == GTK_DELETE_CHARS && static_cast<EditTextCtrl*>(control)->OnDeleteSelectionKey()) {
    g_signal_stop_emission_by_name(view, "delete-from-cursor");
  }
}

void OnBackspaceKey(GtkTextView* view, gpointer control) {
  if (static_cast<EditTextCtrl*>(control)->OnDeleteSelectionKey()) {
    g_signal_stop_emission_by_name(view, "backspace");
  }
}

void OnCutCommand(GtkTextView* view, gpointer control) {
  if (static_cast<EditTextCtrl*>(control)->OnCutSelection()) {
    g_signal_stop_emission_by_name(view, "cut-clipboard");
  }
}

void OnPasteCommand(GtkTextView* view, gpointer control) {
  if (static_cast<EditTextCtrl*>(control)->OnPasteOverSelection()) {
    g_signal_stop_emission_by_name(view, "paste-clipboard");
  }
}

// The clipboard answers later, when the control may be gone.
void OnClipboardText(GtkClipboard*, const gchar* text, gpointer data) {
  const std::unique_ptr<wxWeakRef<EditTextCtrl>> control(
      static_cast<wxWeakRef<EditTextCtrl>*>(data));
  if (text != nullptr && control->get() != nullptr) {
    (*control)->OnPastedText(text);
  }
}

// A key that types text in place of the selection: a character, Return or Tab, without the
// keys of commands.
bool TypesText(const wxKeyEvent& event) {
  const wxChar character = event.GetUnicodeKey();
  return !event.HasModifiers() &&
         ((character >= ' ' && character != WXK_DELETE) || character == WXK_RETURN ||
          character == WXK_TAB || event.GetKeyCode() == WXK_NUMPAD_ENTER);
}

}  // namespace

EditTextCtrl::EditTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxSize& size, long style, const wxString& name)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, size, style, wxDefaultValidator, name),
      m_edits(std::make_unique<TextBufferEdits>(*this)),
      m_view(std::make_unique<ViewKeeper>(*this)) {
  g_signal_connect(TextViewOf(*this), "populate-popup", G_CALLBACK(AddUndoItems), this);
  g_signal_connect(TextViewOf(*this), "delete-from-cursor", G_CALLBACK(OnDeleteKey), this);
  g_signal_connect(TextViewOf(*this), "backspace", G_CALLBACK(OnBackspaceKey), this);
  g_signal_connect(TextViewOf(*this), "cut-clipboard", G_CALLBACK(OnCutCommand), this);
  g_signal_connect(TextViewOf(*this), "paste-clipboard", G_CALLBACK(OnPasteCommand), this);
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

bool EditTextCtrl::OnDeleteSelectionKey() {
  if (!CanCut()) {
    return false;
  }
  gtk_text_view_reset_im_context(GTK_TEXT_VIEW(TextViewOf(*this)));
  m_edits->DeleteSelection();
  return true;
}

bool EditTextCtrl::OnCutSelection() {
  if (!CanCut()) {
    return false;
  }
  g_signal_emit_by_name(TextViewOf(*this), "copy-clipboard");
  m_edits->DeleteSelection();
  ScrollToCaret();
  return true;
}

// The selection stays until the clipboard's text comes, and stays if the clipboard offers
// none, as with GTK's own paste. The text comes plain: GTK's paste would bring the styles of
// a text copied from this same control.
bool EditTextCtrl::OnPasteOverSelection() {
  if (!CanCut()) {
    return false;
  }
  gtk_clipboard_request_text(gtk_widget_get_clipboard(TextViewOf(*this), GDK_SELECTION_CLIPBOARD),
                             OnClipboardText, new wxWeakRef<EditTextCtrl>(this));
  return true;
}

void EditTextCtrl::OnPastedText(const char* text) {
  if (IsEditable()) {
    m_edits->ReplaceSelection(text);
    // As GTK's own paste: GTK measures the lines around the caret to scroll there.
    ScrollToCaret();
    m_view->ShowCaretOnceMeasured();
  }
}

void EditTextCtrl::ScrollToCaret() {
  GtkTextView* view = GTK_TEXT_VIEW(TextViewOf(*this));
  gtk_text_view_scroll_mark_onscreen(view,
                                     gtk_text_buffer_get_insert(gtk_text_view_get_buffer(view)));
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
  m_view->ShowCaretOnceMeasured();
}

void EditTextCtrl::OnEditKey(wxKeyEvent& event) {
  if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'Z') {
    Undo();
  } else if ((event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'Y') ||
             (event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT) && event.GetKeyCode() == 'Z')) {
    Redo();
  } else {
    // GTK types over a selection in one user action that deletes the selection the slow way
    // first; the action deletes it at once instead. With the Insert key's overwriting on,
    // GTK would then overwrite one letter more: it keeps its own way.
    if (TypesText(event) && CanCut() &&
        !gtk_text_view_get_overwrite(GTK_TEXT_VIEW(TextViewOf(*this)))) {
      m_edits->DeleteSelectionInThisKeysAction();
    }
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
