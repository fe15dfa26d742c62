// The editing cases of both editions, on the second edition's main window.
#include <memory>
#include <vector>

#include "control_colours.h"
#include "cp1252.h"
#include "editing_cases.h"
#include "expect_dialog.h"
#include "text_ctrl_custom.h"
#include "window_in_use_fixture.h"

namespace {

// Presents the second edition's main window through the EditingWindow interface used by the shared
// editing cases. Private inheritance reuses the fixture's helpers without exposing them.
class SecondEditionWindow : public EditingWindow, private WindowInUseTest {
 public:
  SecondEditionWindow() {
    CreateFrame();
    ShowFrame();
  }
  // Nothing runs this object as a gtest fixture, so the destructor has to call TearDown itself.
  ~SecondEditionWindow() override { TearDown(); }

  wxTextCtrl& Editor() override { return MainText(); }
  wxTextCtrl& TopList() override { return WindowInUseTest::TopList(); }
  wxTextCtrl& TwoCharacterField() override { return SkipNbLettersMinCtrl(); }
  // The box is clicked only when it is unticked, because a second click would switch a section
  // that is already on back off.
  std::vector<wxTextCtrl*> NumberFields() override {
    // The searched words' section starts switched off.
    if (!WordsCheck().GetValue()) {
      ClickSwitch(&WordsCheck());
    }
    return {&SkipNbLettersMinCtrl(), &SkipNbLettersMaxCtrl(), &SameNbLettersCtrl(),
            &SamePercentCtrl(),      &CloseDistanceCtrl(),    &DistantDistanceCtrl(),
            &DistantNbCtrl(),        &WordsLetterMinCtrl(),   &WordsLetterMaxCtrl()};
  }
  std::vector<ListField> ListFields() override {
    // The searched words' and phrases' sections start switched off.
    for (wxCheckBox* section : {&WordsCheck(), &PhrasesCheck()}) {
      if (!section->GetValue()) {
        ClickSwitch(section);
      }
    }
    return {{"list to skip", &SkipWordsCtrl(), true, true},
            {"word list", &WordsListCtrl(), true, true},
            {"part word list", &WordsPartsListCtrl(), true, true},
            {"phrases list", &PhrasesListCtrl(), false, true},
            {"hidden repetitions", &HiddenWordsCtrl(), true, false}};
  }
  // Closing and recreating the frame starts a fresh window in the same test.
  void Restart() override {
    CloseFrame();
    CreateFrame();
    ShowFrame();
  }
  std::string MarkedWord() override { return LastWord(); }

  // After processing, F7 brings up a message box. wxTEST_DIALOG answers it through ExpectMessage,
  // which records its text, and YieldUntil waits until the box has been seen. The result is the
  // top list, a line feed and that message, as Windows-1252 bytes.
  std::string Process() override {
    PressProcess(std::chrono::seconds(60));
    ShownMessage stats;
    wxTEST_DIALOG(
        {
          m_person.PressKey(MainText(), WXK_F7);
          YieldUntil([&] { return stats.times > 0; });
        },
        ExpectMessage(stats));
    return cp1252::ToBytes(TopList().GetValue() + "\n" + stats.message);
  }

  std::string ShownStyles() override {
    std::string shown;
    // Each character adds three bytes, red, green and blue, so three white characters give nine
    // bytes of value 255.
    ReadControlColours(MainText(), [&](int from, int to, Rgb colour, bool) {
      for (int position = from; position < to; ++position) {
        shown +=
            {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
      }
    });
    return shown;
  }

 private:
  // TestBody is pure virtual in gtest's Test, so this helper needs an empty override.
  void TestBody() override {}
};

}  // namespace

// Runs every editing case once, on a new SecondEditionWindow made by the factory for each test.
INSTANTIATE_TEST_SUITE_P(SecondEdition, EditingTest,
                         testing::Values(Edition{"SecondEdition", [] {
                                                   return std::make_unique<SecondEditionWindow>();
                                                 }}));
