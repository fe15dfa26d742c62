#pragma once

#include <wx/msgdlg.h>
#include <wx/testing.h>

// Answers a modal dialog under wxTEST_DIALOG at once, instead of waiting for a person, after
// `seen` has read what the dialog shows.
template <class Dialog, class Seen>
class ExpectDialog : public wxExpectModalBase<Dialog, ExpectDialog<Dialog, Seen>> {
 public:
  ExpectDialog(Seen& seen, int answer) : m_seen(&seen), m_answer(answer) {}

 protected:
  int OnInvoked(Dialog* dialog) const override {
    ++m_seen->times;
    m_seen->Read(*dialog);
    return m_answer;
  }

 private:
  Seen* m_seen;
  int m_answer;
};

// What a message box showed.
struct ShownMessage {
  int times = 0;
  wxString caption;
  wxString message;
  long style = 0;

  void Read(wxMessageDialog& dialog) {
    caption = dialog.GetCaption();
    message = dialog.GetMessage();
    style = dialog.GetMessageDialogStyle();
  }
};

inline ExpectDialog<wxMessageDialog, ShownMessage> ExpectMessage(ShownMessage& shown) {
  return {shown, wxID_OK};
}
