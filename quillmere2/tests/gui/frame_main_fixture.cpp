#include "frame_main_fixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include <wx/app.h>

#include "config_file.h"

void ClickSwitch(wxCheckBox* box) {
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(box->GetValue() ? 1 : 0);
  box->GetEventHandler()->ProcessEvent(event);
}

void FrameMainTest::SetUp() {
  m_previousDirectory = std::filesystem::current_path();
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  m_directory = std::filesystem::temp_directory_path() /
                (std::string("quillmere2-") + test->name() + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(m_directory);
  std::filesystem::create_directories(m_directory);
  std::filesystem::current_path(m_directory);
}

void FrameMainTest::TearDown() {
  if (m_frame != nullptr) CloseFrame();
  std::filesystem::current_path(m_previousDirectory);
  std::filesystem::remove_all(m_directory);
}

void FrameMainTest::CloseFrame() {
  m_frame->Destroy();
  m_frame = nullptr;
  wxTheApp->ProcessIdle();
}

void FrameMainTest::ShowFrame() {
  m_frame->Show();
  ASSERT_TRUE(YieldUntil([this] { return m_frame->IsShownOnScreen(); }));
  YieldFor(std::chrono::milliseconds(300));
}

std::string FrameMainTest::ReadFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void FrameMainTest::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string FrameMainTest::DefaultFileBytes() {
  Configuration defaults;
  SetDefaultConfiguration(defaults);
  SaveConfiguration(defaults, "defaults.txt");
  std::string bytes = ReadFile("defaults.txt");
  std::filesystem::remove("defaults.txt");
  return bytes;
}
