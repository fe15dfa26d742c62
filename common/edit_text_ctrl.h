#pragma once

#include <memory>

#include <wx/textctrl.h>

class TextBufferEdits;
class ViewKeeper;

// A multi-line text control that edits as the original platform's rich edit control does:
// one line feed per line break whatever way a text comes in, undo and redo of the user's
// edits (also CTRL+Z, CTRL+Y and CTRL+SHIFT+Z), the standard Delete and Select All
// commands, and a view that stays where the writer scrolled it and shows the caret after a
// paste. The editors, the top lists and the list fields (NewListField) of both editions
// derive from it.
class EditTextCtrl : public wxTextCtrl {
 public:
  EditTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxSize& size,
               long style, const wxString& name = wxASCII_STR(wxTextCtrlNameStr));
  ~EditTextCtrl() override;

  bool CanUndo() const override;
  bool CanRedo() const override;
  void Undo() override;
  void Redo() override;

  // Called by the text view's signals of the writer's Delete and Backspace keys, Cut and Paste
  // (keys and menus): each returns whether it took the command over, to delete the selection
  // at once (see TextBufferEdits::DeleteSelection).
  bool OnDeleteSelectionKey();
  bool OnCutSelection();
  bool OnPasteOverSelection();
  // Called with the clipboard's text that a paste over the selection asked for.
  void OnPastedText(const char* text);

 protected:
  // A text the program sets starts a fresh history, also when it equals the text shown,
  // which the toolkit then leaves alone.
  void DoSetValue(const wxString& value, int flags) override;

 private:
  void MoveCaret(long position);
  void ScrollToCaret();
  void OnEditKey(wxKeyEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnSelectAll(wxCommandEvent& event);
  void OnUpdateDelete(wxUpdateUIEvent& event);
  void OnUpdateSelectAll(wxUpdateUIEvent& event);

  std::unique_ptr<TextBufferEdits> m_edits;
  std::unique_ptr<ViewKeeper> m_view;

  wxDECLARE_EVENT_TABLE();
};
