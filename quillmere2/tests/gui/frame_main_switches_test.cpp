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

struct SwitchCase {
  std::string name;
  wxCheckBox* box;
  std::vector<wxWindow*> fields;
};

std::vector<SwitchCase> Switches(FrameMainProbe& f) {
  return {
      {"skip",
       f.m_skipCheck,
       {f.m_skipNbLettersMinCtrl, f.m_skipNbLettersMaxCtrl, f.m_skipWordsCtrl, f.m_skipLabels[0],
        f.m_skipLabels[1], f.m_skipLabels[2], f.m_skipLabels[3]}},
      {"same",
       f.m_sameCheck,
       {f.m_sameLabels[0], f.m_sameLabels[1], f.m_sameNbLettersCtrl, f.m_samePercentCtrl}},
      {"close", f.m_closeCheck, {f.m_closeDistanceCtrl, f.m_closeLabels[0], f.m_closeLabels[1]}},
      {"distant",
       f.m_distantCheck,
       {f.m_distantDistanceCtrl, f.m_distantNbCtrl, f.m_distantLabels[0], f.m_distantLabels[1],
        f.m_distantLabels[2]}},
      {"words",
       f.m_wordsCheck,
       {f.m_wordsListCtrl, f.m_wordsPartsListCtrl, f.m_wordsLetterMinCtrl, f.m_wordsLetterMaxCtrl,
        f.m_wordsLabels[0], f.m_wordsLabels[1], f.m_wordsLabels[2], f.m_wordsLabels[3],
        f.m_wordsLabels[4]}},
      {"phrases", f.m_phrasesCheck, {f.m_phrasesListCtrl, f.m_phrasesLabel}},
  };
}

// Every window of the settings panel that no switch may ever grey.
std::vector<wxWindow*> NeverDisabled(FrameMainProbe& f) {
  std::vector<wxWindow*> windows = {f.m_skipCheck,      f.m_sameCheck,  f.m_closeCheck,
                                    f.m_distantCheck,   f.m_wordsCheck, f.m_phrasesCheck,
                                    f.m_hiddenWordsCtrl};
  for (int id : {ID_SKIP_HELP, ID_SAME_HELP, ID_CLOSE_HELP, ID_DISTANT_HELP, ID_WORDS_HELP,
                 ID_PHRASES_HELP, ID_HIDDEN_HELP}) {
    windows.push_back(wxWindow::FindWindowById(id, &f));
  }
  return windows;
}

}  // namespace

TEST_F(FrameMainTest, EachSwitchGreysAndRestoresOnlyItsOwnSection) {
  m_frame = new FrameMainProbe;
  Configuration allOn = m_frame->CollectConfiguration();
  allOn.m_skipActive = allOn.m_sameActive = allOn.m_closeActive = 1;
  allOn.m_distantActive = allOn.m_wordsActive = allOn.m_phrasesActive = 1;
  m_frame->ApplyConfiguration(allOn);
  const std::vector<SwitchCase> cases = Switches(*m_frame);

  for (const SwitchCase& tested : cases) {
    SCOPED_TRACE(tested.name);
    ClickSwitch(tested.box);
    for (const SwitchCase& other : cases) {
      for (wxWindow* field : other.fields) {
        EXPECT_EQ(field->IsEnabled(), &other != &tested) << other.name << " field";
      }
    }
    for (wxWindow* window : NeverDisabled(*m_frame)) {
      ASSERT_NE(window, nullptr);
      EXPECT_TRUE(window->IsEnabled()) << window->GetName();
    }
    ClickSwitch(tested.box);
    for (wxWindow* field : tested.fields) EXPECT_TRUE(field->IsEnabled());
  }
}

TEST_F(FrameMainTest, AppliedOptionsSetTheEnabledStateOfEverySection) {
  m_frame = new FrameMainProbe;
  Configuration config = m_frame->CollectConfiguration();
  config.m_skipActive = 0;
  config.m_sameActive = 2;  // only 1 means on
  config.m_closeActive = 1;
  config.m_distantActive = 0;
  config.m_wordsActive = 1;
  config.m_phrasesActive = -1;
  m_frame->ApplyConfiguration(config);

  const std::vector<bool> expected = {false, false, true, false, true, false};
  const std::vector<SwitchCase> cases = Switches(*m_frame);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cases[i].box->GetValue(), expected[i]);
    for (wxWindow* field : cases[i].fields) EXPECT_EQ(field->IsEnabled(), expected[i]);
  }
}

TEST_F(FrameMainTest, AFeatureSwitchGreysItsSectionWhileThePanelIsHidden) {
  m_frame = new FrameMainProbe;
  m_frame->m_settingsPanel->Hide();
  ASSERT_TRUE(m_frame->m_closeCheck->GetValue());

  ClickSwitch(m_frame->m_closeCheck);

  EXPECT_FALSE(m_frame->m_closeDistanceCtrl->IsEnabled());
}

TEST_F(FrameMainTest, AMouseClickOnASwitchReachesItsHandler) {
  m_frame = new FrameMainProbe;
  ShowFrame();
  wxCheckBox* box = m_frame->m_distantCheck;
  ASSERT_TRUE(box->GetValue());

  wxUIActionSimulator mouse;
  mouse.MouseMove(box->ClientToScreen(wxPoint(8, box->GetSize().y / 2)));
  mouse.MouseClick();

  EXPECT_TRUE(YieldUntil([&] { return !m_frame->m_distantNbCtrl->IsEnabled(); }));
  EXPECT_FALSE(box->GetValue());
}
