#include "frame_main_fixture.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <wx/app.h>
#include <wx/utils.h>

#include "config_file.h"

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
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  YieldUntil([&] { return std::chrono::steady_clock::now() > settled; });
}

bool FrameMainTest::YieldUntil(const std::function<bool()>& condition,
                               std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    wxYield();
    wxTheApp->ProcessIdle();  // where windows closed by the program are deleted
    wxMilliSleep(10);
  }
  return true;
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
