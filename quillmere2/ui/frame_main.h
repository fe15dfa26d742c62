#pragma once

#include <array>
#include <memory>
#include <string>

#include <wx/frame.h>

#include "configuration.h"

class TextCtrlCustom;
class wxBoxSizer;
class wxCheckBox;
class wxGauge;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;
class wxToolBar;
class wxToolBarToolBase;
class WxProgressGauge;
class WxTextSurface;

// The one main window of quillmere2. While the program runs the options live in its
// controls; a Configuration exists only for the length of one action.
class FrameMain : public wxFrame {
 public:
  // Builds the whole window and restores the options, leaving it hidden for the caller to show.
  FrameMain(const wxString& title, const wxPoint& position, const wxSize& size);
  // Saves the options as the controls hold them, unclamped, unless closing saved them.
  ~FrameMain() override;

  // A left click in the editor at a text position, with the modifier keys: marks the word
  // under it, or with CTRL puts it on the skip list, or with ALT hides or restores it.
  void OnWordClick(long position, bool ctrlDown, bool altDown);
  // A left click in the top list marks the word of the clicked line.
  void OnTopListClick(long position);

 private:
  wxCheckBox* m_skipCheck = nullptr;
  wxTextCtrl* m_skipNbLettersMinCtrl = nullptr;
  wxTextCtrl* m_skipNbLettersMaxCtrl = nullptr;
  wxTextCtrl* m_skipWordsCtrl = nullptr;
  std::array<wxStaticText*, 4> m_skipLabels{};
  wxCheckBox* m_sameCheck = nullptr;
  wxTextCtrl* m_sameNbLettersCtrl = nullptr;
  wxTextCtrl* m_samePercentCtrl = nullptr;
  std::array<wxStaticText*, 2> m_sameLabels{};
  wxCheckBox* m_closeCheck = nullptr;
  wxTextCtrl* m_closeDistanceCtrl = nullptr;
  std::array<wxStaticText*, 2> m_closeLabels{};
  wxCheckBox* m_distantCheck = nullptr;
  wxTextCtrl* m_distantNbCtrl = nullptr;
  wxTextCtrl* m_distantDistanceCtrl = nullptr;
  std::array<wxStaticText*, 3> m_distantLabels{};
  wxCheckBox* m_wordsCheck = nullptr;
  wxTextCtrl* m_wordsLetterMinCtrl = nullptr;
  wxTextCtrl* m_wordsLetterMaxCtrl = nullptr;
  wxTextCtrl* m_wordsListCtrl = nullptr;
  wxTextCtrl* m_wordsPartsListCtrl = nullptr;
  std::array<wxStaticText*, 5> m_wordsLabels{};
  wxCheckBox* m_phrasesCheck = nullptr;
  wxTextCtrl* m_phrasesListCtrl = nullptr;
  wxStaticText* m_phrasesLabel = nullptr;
  wxTextCtrl* m_hiddenWordsCtrl = nullptr;
  wxToolBarToolBase* m_settingsTool = nullptr;
  wxToolBarToolBase* m_topListTool = nullptr;
  wxScrolledWindow* m_settingsPanel = nullptr;
  TextCtrlCustom* m_topList = nullptr;
  TextCtrlCustom* m_mainText = nullptr;
  wxBoxSizer* m_middleSizer = nullptr;
  wxGauge* m_gauge = nullptr;
  // The word whose occurrences are marked in the editor; empty when none.
  std::string m_lastWord;
  // The analysis paints and reads the controls only through these. They keep a copy of each
  // control's colours from one action to the next, which is what makes a click fast.
  std::unique_ptr<WxTextSurface> m_mainTextSurface;
  std::unique_ptr<WxTextSurface> m_topListSurface;
  std::unique_ptr<WxProgressGauge> m_progressGauge;

  // Reads every option from the controls, without clamping.
  Configuration CollectConfiguration() const;
  // Shows every option of the record in its control, then applies the six switch rules.
  void ApplyConfiguration(const Configuration& config);

  // The options are saved once, when the window closes or else when it is destroyed.
  bool m_optionsSaved = false;

  void BuildMenus();
  void BuildMainLayout();
  wxToolBar* BuildSettingsToolBar();
  wxToolBar* BuildActionToolBar();
  wxToolBar* BuildTopListToolBar();
  wxWindow* BuildFeaturePanel();
  wxScrolledWindow* BuildSettingsPanel();
  void RestoreOptions();
  void SaveOptions();
  void InstallAccelerators();

  void OnQuit(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  void OnToggleSettings(wxCommandEvent& event);
  void OnProcess(wxCommandEvent& event);
  void OnClear(wxCommandEvent& event);
  void OnStats(wxCommandEvent& event);
  void OnToggleTopList(wxCommandEvent& event);

  // Section switches: each enables or disables the fields of its section.
  void OnSkipCheck(wxCommandEvent& event);
  void OnSameCheck(wxCommandEvent& event);
  void OnCloseCheck(wxCommandEvent& event);
  void OnDistantCheck(wxCommandEvent& event);
  void OnWordsCheck(wxCommandEvent& event);
  void OnPhrasesCheck(wxCommandEvent& event);

  void OnHelp(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnSkipHelp(wxCommandEvent& event);
  void OnSameHelp(wxCommandEvent& event);
  void OnCloseHelp(wxCommandEvent& event);
  void OnDistantHelp(wxCommandEvent& event);
  void OnWordsHelp(wxCommandEvent& event);
  void OnPhrasesHelp(wxCommandEvent& event);
  void OnHiddenHelp(wxCommandEvent& event);
  static void ShowSectionHelp(int helpTextId, int titleTextId);

  // The window tests read and type into the controls directly.
  friend class FrameMainTest;

  wxDECLARE_EVENT_TABLE();
};
