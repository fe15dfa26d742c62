#pragma once

#include <functional>
#include <utility>

#include <wx/msgdlg.h>
#include <wx/testing.h>

// Expects a modal dialog of the given class under wxTEST_DIALOG: hands it to a check, then
// answers it at once instead of waiting for a person. The default answer closes it as its
// close box would (a message box as its OK button would).
template <class Dialog>
class ExpectDialog : public wxExpectModalBase<Dialog, ExpectDialog<Dialog>> {
 public:
  explicit ExpectDialog(std::function<void(Dialog&)> check, int answer = wxID_OK)
      : m_check(std::move(check)), m_answer(answer) {}

 protected:
  int OnInvoked(Dialog* dialog) const override {
    m_check(*dialog);
    return m_answer;
  }

 private:
  std::function<void(Dialog&)> m_check;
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

// Expects a message box, notes in `shown` what it showed and answers OK.
inline ExpectDialog<wxMessageDialog> ExpectMessage(ShownMessage& shown) {
  return ExpectDialog<wxMessageDialog>([&shown](wxMessageDialog& box) {
    ++shown.times;
    shown.Read(box);
  });
}
