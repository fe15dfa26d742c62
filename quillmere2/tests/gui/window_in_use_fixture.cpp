#include "window_in_use_fixture.h"

#include "cp1252.h"
#include "text_ctrl_custom.h"

void WindowInUseTest::OpenWithText(const std::string& text) {
  m_frame = new FrameMainProbe;
  ShowFrame();
  m_frame->m_mainText->ChangeValue(cp1252::FromBytes(text));
  m_frame->m_mainText->SetFocus();
  ASSERT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == m_frame->m_mainText; }));
  // Hit tests go wrong until the new text has been laid out.
  YieldFor(std::chrono::milliseconds(300));
}

void WindowInUseTest::PressProcess(std::chrono::milliseconds timeout) {
  m_frame->m_topList->ChangeValue("");
  m_person.PressKey(*m_frame->m_mainText, WXK_F5);
  ASSERT_TRUE(YieldUntil([this] { return !m_frame->m_topList->IsEmpty(); }, timeout));
}
