// The editing cases of both editions, on the second edition's main window.
#include <memory>

#include "control_colours.h"
#include "cp1252.h"
#include "editing_cases.h"
#include "expected_dialogs.h"
#include "text_ctrl_custom.h"
#include "window_in_use_fixture.h"

namespace {

class SecondEditionWindow : public EditingWindow, private WindowInUseTest {
 public:
  SecondEditionWindow() {
    m_frame = new FrameMainProbe;
    ShowFrame();
  }
  ~SecondEditionWindow() override { TearDown(); }

  wxTextCtrl& Editor() override { return *m_frame->m_mainText; }
  wxTextCtrl& TwoCharacterField() override { return *m_frame->m_skipNbLettersMinCtrl; }
  std::string MarkedWord() override { return m_frame->m_lastWord; }

  std::string Process() override {
    PressProcess(std::chrono::seconds(60));
    ShownMessage stats;
    wxTEST_DIALOG(
        {
          m_person.PressKey(*m_frame->m_mainText, WXK_F7);
          YieldUntil([&] { return stats.times > 0; });
        },
        ExpectMessage(stats));
    return cp1252::ToBytes(m_frame->m_topList->GetValue() + "\n" + stats.message);
  }

  std::string ShownStyles() override {
    std::string shown;
    ReadControlColours(*m_frame->m_mainText, [&](int from, int to, Rgb colour) {
      for (int position = from; position < to; ++position) {
        shown +=
            {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
      }
    });
    return shown;
  }

 private:
  void TestBody() override {}
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(SecondEdition, EditingTest,
                         testing::Values(Edition{"SecondEdition", [] {
                                                   return std::make_unique<SecondEditionWindow>();
                                                 }}));
