#pragma once

#include <string>

#include <gtest/gtest.h>

#include <wx/checkbox.h>

#include "frame_main.h"
#include "gui_test.h"
#include "scratch_folder.h"

// The real main window, with its controls in reach of the tests.
class FrameMainProbe : public FrameMain {
 public:
  FrameMainProbe() : FrameMain("Quillmere 2", wxPoint(150, 50), wxSize(980, 730)) {}

  using FrameMain::ApplyConfiguration;
  using FrameMain::CollectConfiguration;
  using FrameMain::m_closeCheck;
  using FrameMain::m_closeDistanceCtrl;
  using FrameMain::m_closeLabels;
  using FrameMain::m_distantCheck;
  using FrameMain::m_distantDistanceCtrl;
  using FrameMain::m_distantLabels;
  using FrameMain::m_distantNbCtrl;
  using FrameMain::m_gauge;
  using FrameMain::m_hiddenWordsCtrl;
  using FrameMain::m_lastWord;
  using FrameMain::m_mainText;
  using FrameMain::m_middleSizer;
  using FrameMain::m_phrasesCheck;
  using FrameMain::m_phrasesLabel;
  using FrameMain::m_phrasesListCtrl;
  using FrameMain::m_sameCheck;
  using FrameMain::m_sameLabels;
  using FrameMain::m_sameNbLettersCtrl;
  using FrameMain::m_samePercentCtrl;
  using FrameMain::m_settingsPanel;
  using FrameMain::m_settingsTool;
  using FrameMain::m_skipCheck;
  using FrameMain::m_skipLabels;
  using FrameMain::m_skipNbLettersMaxCtrl;
  using FrameMain::m_skipNbLettersMinCtrl;
  using FrameMain::m_skipWordsCtrl;
  using FrameMain::m_topList;
  using FrameMain::m_topListTool;
  using FrameMain::m_wordsCheck;
  using FrameMain::m_wordsLabels;
  using FrameMain::m_wordsLetterMaxCtrl;
  using FrameMain::m_wordsLetterMinCtrl;
  using FrameMain::m_wordsListCtrl;
  using FrameMain::m_wordsPartsListCtrl;
};

// What a click on a switch does: flip it, then send its event up to the main window.
void ClickSwitch(wxCheckBox* box);

// Each test runs in a fresh, empty working directory, where the window keeps "config.txt".
class FrameMainTest : public testing::Test {
 protected:
  void TearDown() override;

  // Destroys the window the way closing it does, so its destructor saves the options.
  void CloseFrame();
  // Shows the window and lets the display catch up, so input reaches it.
  void ShowFrame();

  // The bytes the program writes for the default options.
  static std::string DefaultFileBytes();

  FrameMainProbe* m_frame = nullptr;

 private:
  ScratchWorkingDirectory m_directory;
};
