// Each section switch greys and restores exactly the fields of its own section.
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "frame_main_fixture.h"
#include "ids.h"

namespace {

// A section's switch, its name for test traces, and every window the switch greys, labels
// included.
struct SwitchCase {
  std::string name;
  wxCheckBox* box;
  std::vector<wxWindow*> fields;
};

// The cases follow the section order skip, same, close, distant, words, phrases. The expected
// vector in AppliedOptionsSetTheEnabledStateOfEverySection relies on this order.
std::vector<SwitchCase> Switches(FrameMainTest& f) {
  return {
      {"skip",
       &f.SkipCheck(),
       {&f.SkipNbLettersMinCtrl(), &f.SkipNbLettersMaxCtrl(), &f.SkipWordsCtrl(), f.SkipLabels()[0],
        f.SkipLabels()[1], f.SkipLabels()[2], f.SkipLabels()[3]}},
      {"same",
       &f.SameCheck(),
       {f.SameLabels()[0], f.SameLabels()[1], &f.SameNbLettersCtrl(), &f.SamePercentCtrl()}},
      {"close", &f.CloseCheck(), {&f.CloseDistanceCtrl(), f.CloseLabels()[0], f.CloseLabels()[1]}},
      {"distant",
       &f.DistantCheck(),
       {&f.DistantDistanceCtrl(), &f.DistantNbCtrl(), f.DistantLabels()[0], f.DistantLabels()[1],
        f.DistantLabels()[2]}},
      {"words",
       &f.WordsCheck(),
       {&f.WordsListCtrl(), &f.WordsPartsListCtrl(), &f.WordsLetterMinCtrl(),
        &f.WordsLetterMaxCtrl(), f.WordsLabels()[0], f.WordsLabels()[1], f.WordsLabels()[2],
        f.WordsLabels()[3], f.WordsLabels()[4]}},
      {"phrases", &f.PhrasesCheck(), {&f.PhrasesListCtrl(), &f.PhrasesLabel()}},
  };
}

// Every window of the settings panel that no switch may ever grey.
std::vector<wxWindow*> NeverDisabled(FrameMainTest& f, wxWindow& frame) {
  // These are the six switches and the hidden-words field, followed by the seven help windows
  // found by id. A lookup may return null, and the caller checks for that before using it.
  std::vector<wxWindow*> windows = {&f.SkipCheck(),      &f.SameCheck(),  &f.CloseCheck(),
                                    &f.DistantCheck(),   &f.WordsCheck(), &f.PhrasesCheck(),
                                    &f.HiddenWordsCtrl()};
  for (int id : {ID_SKIP_HELP, ID_SAME_HELP, ID_CLOSE_HELP, ID_DISTANT_HELP, ID_WORDS_HELP,
                 ID_PHRASES_HELP, ID_HIDDEN_HELP}) {
    windows.push_back(wxWindow::FindWindowById(id, &frame));
  }
  return windows;
}

}  // namespace

TEST_F(FrameMainTest, EachSwitchGreysAndRestoresOnlyItsOwnSection) {
  CreateFrame();
  Configuration allOn = CollectConfiguration();
  // Every section is turned on first, so each click below turns exactly one section off.
  allOn.m_skipActive = allOn.m_sameActive = allOn.m_closeActive = 1;
  allOn.m_distantActive = allOn.m_wordsActive = allOn.m_phrasesActive = 1;
  ApplyConfiguration(allOn);
  const std::vector<SwitchCase> cases = Switches(*this);

  for (const SwitchCase& tested : cases) {
    SCOPED_TRACE(tested.name);
    ClickSwitch(tested.box);
    for (const SwitchCase& other : cases) {
      for (wxWindow* field : other.fields) {
        // The test compares addresses within `cases`: only the fields of the section just switched
        // off are expected to be greyed.
        EXPECT_EQ(field->IsEnabled(), &other != &tested) << other.name << " field";
      }
    }
    for (wxWindow* window : NeverDisabled(*this, *m_frame)) {
      ASSERT_NE(window, nullptr);
      EXPECT_TRUE(window->IsEnabled()) << window->GetName();
    }
    // The second click turns the section back on before the next case, so only one section is ever
    // off.
    ClickSwitch(tested.box);
    for (wxWindow* field : tested.fields) {
      EXPECT_TRUE(field->IsEnabled());
    }
  }
}

TEST_F(FrameMainTest, AppliedOptionsSetTheEnabledStateOfEverySection) {
  CreateFrame();
  Configuration config = CollectConfiguration();
  config.m_skipActive = 0;
  config.m_sameActive = 2;  // only 1 means on
  config.m_closeActive = 1;
  config.m_distantActive = 0;
  config.m_wordsActive = 1;
  config.m_phrasesActive = -1;
  ApplyConfiguration(config);

  // The expected states follow the order of Switches, so 2 and -1 are expected to read as off.
  const std::vector<bool> expected = {false, false, true, false, true, false};
  const std::vector<SwitchCase> cases = Switches(*this);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cases[i].box->GetValue(), expected[i]);
    for (wxWindow* field : cases[i].fields) {
      EXPECT_EQ(field->IsEnabled(), expected[i]);
    }
  }
}

TEST_F(FrameMainTest, AFeatureSwitchGreysItsSectionWhileThePanelIsHidden) {
  CreateFrame();
  // The panel is hidden before the click, which shows that greying does not depend on the fields
  // being visible.
  SettingsPanel().Hide();
  ASSERT_TRUE(CloseCheck().GetValue());

  ClickSwitch(&CloseCheck());

  EXPECT_FALSE(CloseDistanceCtrl().IsEnabled());
}

TEST_F(FrameMainTest, AMouseClickOnASwitchReachesItsHandler) {
  CreateFrame();
  ShowFrame();
  wxCheckBox* box = &DistantCheck();
  ASSERT_TRUE(box->GetValue());

  wxUIActionSimulator mouse;
  // The pointer aims 8 pixels in from the box's left edge, halfway down.
  mouse.MouseMove(box->ClientToScreen(wxPoint(8, box->GetSize().y / 2)));
  mouse.MouseClick();

  // The simulated click is delivered through the event loop, so the test waits for the handler to
  // grey the field.
  EXPECT_TRUE(YieldUntil([&] { return !DistantNbCtrl().IsEnabled(); }));
  EXPECT_FALSE(box->GetValue());
}
