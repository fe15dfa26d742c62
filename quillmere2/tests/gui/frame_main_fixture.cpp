/*
 * Builds, shows and ends the main window for each test: CreateFrame makes it hidden, ShowFrame
 * shows it and waits until it is on screen plus 300 ms, CloseFrame destroys it, and TearDown
 * closes any window a test left open. DefaultFileBytes saves the default options to a scratch file
 * and returns its bytes.
 */
#include "frame_main_fixture.h"

#include <filesystem>

#include <wx/app.h>

#include "config_file.h"

void ClickSwitch(wxCheckBox* box) {
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(box->GetValue() ? 1 : 0);
  box->GetEventHandler()->ProcessEvent(event);
}

void FrameMainTest::CreateFrame() {
  m_frame = new FrameMain("Quillmere 2", wxPoint(150, 50), wxSize(980, 730));
}

void FrameMainTest::TearDown() {
  if (m_frame != nullptr) {
    CloseFrame();
  }
}

void FrameMainTest::CloseFrame() {
  m_frame->Destroy();
  m_frame = nullptr;
  // Destroy only queues a top-level window for deletion; processing idle time deletes it before
  // CloseFrame returns.
  wxTheApp->ProcessIdle();
}

void FrameMainTest::ShowFrame() {
  m_frame->Show();
  ASSERT_TRUE(YieldUntil([this] { return m_frame->IsShownOnScreen(); }));
  YieldFor(std::chrono::milliseconds(300));
}

std::string FrameMainTest::DefaultFileBytes() {
  Configuration defaults;
  SetDefaultConfiguration(defaults);
  SaveConfiguration(defaults, "defaults.txt");
  std::string bytes = ReadBytes("defaults.txt");
  std::filesystem::remove("defaults.txt");
  return bytes;
}
