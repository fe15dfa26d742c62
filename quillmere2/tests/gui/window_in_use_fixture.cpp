#include "window_in_use_fixture.h"

#include "cp1252.h"
#include "text_ctrl_custom.h"

void WindowInUseTest::OpenWithText(const std::string& text) {
  CreateFrame();
  ShowFrame();
  MainText().ChangeValue(cp1252::FromBytes(text));
  MainText().SetFocus();
  ASSERT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == &MainText(); }));
  // Hit tests go wrong until the new text has been laid out.
  YieldFor(std::chrono::milliseconds(300));
}

void WindowInUseTest::PressProcess(std::chrono::milliseconds timeout) {
  TopList().ChangeValue("");
  m_person.PressKey(MainText(), WXK_F5);
  ASSERT_TRUE(YieldUntil([this] { return !TopList().IsEmpty(); }, timeout));
}
