#pragma once

#include <functional>
#include <utility>

#include <wx/testing.h>

// Expects a modal dialog of the given class, hands it to a check and closes it as its
// close box would (a message box as its OK button would).
template <class Dialog>
class ExpectDialog : public wxExpectModalBase<Dialog, ExpectDialog<Dialog>> {
 public:
  explicit ExpectDialog(std::function<void(Dialog&)> check) : m_check(std::move(check)) {}

 protected:
  int OnInvoked(Dialog* dialog) const override {
    m_check(*dialog);
    return wxID_OK;
  }

 private:
  std::function<void(Dialog&)> m_check;
};
