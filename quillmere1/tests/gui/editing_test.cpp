// The editing cases of both editions, on the first edition's main window.
#include <memory>
#include <vector>

#include "editing_cases.h"
#include "main_window_fixture.h"
#include "styled_surface.h"

namespace {

// Adapts the first edition's main window to the EditingWindow interface that the shared editing
// cases drive. It inherits the fixture privately to reuse its opening, closing and field
// accessors. Construction opens a shown window and destruction closes it.
class FirstEditionWindow : public EditingWindow, private MainWindowTest {
 public:
  FirstEditionWindow() { OpenShownWindow(); }
  ~FirstEditionWindow() override { CloseWindow(); }

  wxTextCtrl& Editor() override { return MainWindowTest::Editor(); }
  wxTextCtrl& TopList() override { return Column(0); }
  wxTextCtrl& TwoCharacterField() override { return MinLettersField(); }
  std::vector<wxTextCtrl*> NumberFields() override {
    return {&MinLettersField(),    &IntermediateDistanceField(), &IntermediateNumberField(),
            &SmallDistanceField(), &SameBeginningLettersField(), &SameBeginningPercentField()};
  }
  std::vector<ListField> ListFields() override {
    return {{"word list to forget", &ForgetListField(), true, true}};
  }
  void Restart() override {
    CloseWindow();
    OpenShownWindow();
  }
  std::string MarkedWord() override { return MainWindowTest::MarkedWord(); }

  // Joins the statistics box's message and the four top-list columns, each after a line break,
  // into one byte string for the cases to compare.
  std::string Process() override {
    std::string shown = PressProcess();
    for (int k = 0; k < 4; ++k) {
      shown += "\n" + cp1252::ToBytes(Column(k).GetValue());
    }
    return shown;
  }

  // Encodes each character's style as ten bytes, so whole-text styles compare as one string. The
  // bytes are the text colour's red, green and blue, then the background's, then the point size
  // and the italic, bold and underlined flags.
  std::string ShownStyles() override {
    StyledSurface& surface = MainWindowTest::Editor().GetSurface();
    const int length = static_cast<int>(MainWindowTest::Editor().GetLastPosition());
    std::string shown;
    for (int position = 0; position < length; ++position) {
      const TextStyle style = surface.GetStyle(position);
      for (const RgbColour& colour : {style.textColour, style.background}) {
        shown += {static_cast<char>(colour.red), static_cast<char>(colour.green),
                  static_cast<char>(colour.blue)};
      }
      shown += {static_cast<char>(style.pointSize), static_cast<char>(style.italic),
                static_cast<char>(style.bold), static_cast<char>(style.underlined)};
    }
    return shown;
  }

 private:
  // The fixture is a gtest Test, whose TestBody is pure virtual; an empty body lets this class be
  // created outside a test.
  void TestBody() override {}
};

}  // namespace

// Runs every EditingTest case on this edition, each case with a fresh window from the factory.
INSTANTIATE_TEST_SUITE_P(FirstEdition, EditingTest,
                         testing::Values(Edition{"FirstEdition", [] {
                                                   return std::make_unique<FirstEditionWindow>();
                                                 }}));
