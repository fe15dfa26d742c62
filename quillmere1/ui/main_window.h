#pragma once

#include <array>
#include <memory>
#include <string>

#include <wx/frame.h>

#include "parameters.h"

class EditorTextCtrl;
class LiveGauge;
class TopListTextCtrl;
class wxCheckBox;
class wxButton;
class wxGauge;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

// The first edition's one window: the option panel with the columns of the most used
// words on top, the editor below, the progress gauge at the bottom. The option fields
// hold the parameters while the program runs; "Quillmere.txt" in the working directory
// keeps them from one run to the next.
class MainWindow : public wxFrame {
 public:
  MainWindow(const std::string& title, const wxPoint& position, const wxSize& size);
  ~MainWindow() override;

  // A fresh record of what the option fields hold, unclamped; a field that reads as no
  // number gives 0.
  Parameters ReadParameterFields() const;

  EditorTextCtrl* GetEditor() const { return m_editorCtrl; }
  // The gauge as the analysis and the click marking move it.
  LiveGauge& GetLiveGauge() const { return *m_liveGauge; }

 private:
  void CreateMenuBar();
  void CreateControls();
  void FillParameterFields(const Parameters& parameters);
  void SaveParameterFields();

  void OnQuitItem(wxCommandEvent& event);
  void OnDonateItem(wxCommandEvent& event);
  void OnAboutItem(wxCommandEvent& event);
  void OnHelpItem(wxCommandEvent& event);
  void OnProcessText(wxCommandEvent& event);
  void OnSameBeginningCheck(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);

  wxTextCtrl* m_minLettersText = nullptr;
  wxTextCtrl* m_forgetListText = nullptr;
  wxTextCtrl* m_intermediateNumberText = nullptr;
  wxTextCtrl* m_intermediateDistanceText = nullptr;
  wxTextCtrl* m_smallDistanceText = nullptr;
  wxTextCtrl* m_sameBeginningLettersText = nullptr;
  wxTextCtrl* m_sameBeginningPercentText = nullptr;
  wxCheckBox* m_sameBeginningCheckBox = nullptr;
  wxStaticText* m_sameBeginningPercentLabel = nullptr;
  wxStaticText* m_sameBeginningLettersLabel = nullptr;
  std::array<TopListTextCtrl*, 4> m_topListColumns{};
  wxButton* m_processButton = nullptr;
  EditorTextCtrl* m_editorCtrl = nullptr;
  wxPanel* m_editorPanel = nullptr;
  wxGauge* m_progressGauge = nullptr;
  std::unique_ptr<LiveGauge> m_liveGauge;
  // The word whose occurrences the last click marked; empty when none.
  std::string m_markedWord;
  // The parameters are saved once, when the window closes or else when it is destroyed.
  bool m_parametersSaved = false;

  // The window tests read and type into the option fields directly.
  friend class MainWindowTest;

  wxDECLARE_EVENT_TABLE();
};
