#pragma once

#include <array>
#include <string>

#include <gtest/gtest.h>

#include <wx/checkbox.h>

#include "frame_main.h"
#include "gui_test.h"
#include "scratch_folder.h"

// What a click on a switch does: flip it, then send its event up to the main window.
void ClickSwitch(wxCheckBox* box);

// Each test runs in a fresh, empty working directory, where the window keeps "config.txt".
// The fixture is the main window's friend: tests and their helpers reach its controls and
// its state through the fixture.
class FrameMainTest : public testing::Test {
 public:
  wxCheckBox& SkipCheck() { return *m_frame->m_skipCheck; }
  wxTextCtrl& SkipNbLettersMinCtrl() { return *m_frame->m_skipNbLettersMinCtrl; }
  wxTextCtrl& SkipNbLettersMaxCtrl() { return *m_frame->m_skipNbLettersMaxCtrl; }
  wxTextCtrl& SkipWordsCtrl() { return *m_frame->m_skipWordsCtrl; }
  const std::array<wxStaticText*, 4>& SkipLabels() { return m_frame->m_skipLabels; }
  wxCheckBox& SameCheck() { return *m_frame->m_sameCheck; }
  wxTextCtrl& SameNbLettersCtrl() { return *m_frame->m_sameNbLettersCtrl; }
  wxTextCtrl& SamePercentCtrl() { return *m_frame->m_samePercentCtrl; }
  const std::array<wxStaticText*, 2>& SameLabels() { return m_frame->m_sameLabels; }
  wxCheckBox& CloseCheck() { return *m_frame->m_closeCheck; }
  wxTextCtrl& CloseDistanceCtrl() { return *m_frame->m_closeDistanceCtrl; }
  const std::array<wxStaticText*, 2>& CloseLabels() { return m_frame->m_closeLabels; }
  wxCheckBox& DistantCheck() { return *m_frame->m_distantCheck; }
  wxTextCtrl& DistantNbCtrl() { return *m_frame->m_distantNbCtrl; }
  wxTextCtrl& DistantDistanceCtrl() { return *m_frame->m_distantDistanceCtrl; }
  const std::array<wxStaticText*, 3>& DistantLabels() { return m_frame->m_distantLabels; }
  wxCheckBox& WordsCheck() { return *m_frame->m_wordsCheck; }
  wxTextCtrl& WordsLetterMinCtrl() { return *m_frame->m_wordsLetterMinCtrl; }
  wxTextCtrl& WordsLetterMaxCtrl() { return *m_frame->m_wordsLetterMaxCtrl; }
  wxTextCtrl& WordsListCtrl() { return *m_frame->m_wordsListCtrl; }
  wxTextCtrl& WordsPartsListCtrl() { return *m_frame->m_wordsPartsListCtrl; }
  const std::array<wxStaticText*, 5>& WordsLabels() { return m_frame->m_wordsLabels; }
  wxCheckBox& PhrasesCheck() { return *m_frame->m_phrasesCheck; }
  wxTextCtrl& PhrasesListCtrl() { return *m_frame->m_phrasesListCtrl; }
  wxStaticText& PhrasesLabel() { return *m_frame->m_phrasesLabel; }
  wxTextCtrl& HiddenWordsCtrl() { return *m_frame->m_hiddenWordsCtrl; }
  wxToolBarToolBase& SettingsTool() { return *m_frame->m_settingsTool; }
  wxToolBarToolBase& TopListTool() { return *m_frame->m_topListTool; }
  wxScrolledWindow& SettingsPanel() { return *m_frame->m_settingsPanel; }
  TextCtrlCustom& TopList() { return *m_frame->m_topList; }
  TextCtrlCustom& MainText() { return *m_frame->m_mainText; }
  wxBoxSizer& MiddleSizer() { return *m_frame->m_middleSizer; }
  wxGauge& Gauge() { return *m_frame->m_gauge; }
  const std::string& LastWord() { return m_frame->m_lastWord; }

  // Reads every option from the controls, without clamping.
  Configuration CollectConfiguration() const { return m_frame->CollectConfiguration(); }
  // Shows every option of the record in its control, then applies the six switch rules.
  void ApplyConfiguration(const Configuration& config) { m_frame->ApplyConfiguration(config); }

 protected:
  void TearDown() override;

  // Builds the main window as the program does, hidden.
  void CreateFrame();
  // Destroys the window the way closing it does, so its destructor saves the options.
  void CloseFrame();
  // Shows the window and lets the display catch up, so input reaches it.
  void ShowFrame();

  // The bytes the program writes for the default options.
  static std::string DefaultFileBytes();

  FrameMain* m_frame = nullptr;

 private:
  ScratchWorkingDirectory m_directory;
};
