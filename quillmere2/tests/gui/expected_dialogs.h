#pragma once

#include <wx/msgdlg.h>
#include <wx/testing.h>

// What a message box showed; filled by ExpectMessage when the box is opened under
// wxTEST_DIALOG, which answers it at once instead of waiting for a person.
struct ShownMessage {
  int times = 0;
  wxString caption;
  wxString message;
  long style = 0;
};

class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
 public:
  explicit ExpectMessage(ShownMessage& shown) : m_shown(&shown) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    ++m_shown->times;
    m_shown->caption = dialog->GetCaption();
    m_shown->message = dialog->GetMessage();
    m_shown->style = dialog->GetMessageDialogStyle();
    return wxID_OK;
  }

 private:
  ShownMessage* m_shown;
};
