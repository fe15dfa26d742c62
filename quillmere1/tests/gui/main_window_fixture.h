#pragma once

#include <string>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "cp1252.h"
#include "editor_text_ctrl.h"
#include "expect_dialog.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "top_list_text_ctrl.h"
#include "window_ids.h"

// A main window in an empty working directory, opened the way the program opens it.
class MainWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseWindow(); }

  MainWindow& OpenWindow() {
    m_window = new MainWindow("Quillmere", wxPoint(150, 50), wxSize(765, 600));
    return *m_window;
  }

  // Shows the window and waits until its controls can be clicked and hit-tested.
  MainWindow& OpenShownWindow() {
    OpenWindow().Show(true);
    YieldUntil([this] { return m_window->IsShownOnScreen(); });
    YieldFor(std::chrono::milliseconds(300));
    return *m_window;
  }

  // Closes the window as File > Quit does and waits until it is destroyed.
  void CloseWindow() {
    if (!m_window) {
      return;
    }
    m_window->Close(true);
    YieldUntil([this] { return !m_window; });
  }

  // Presses "Process text" and answers the statistics box; returns the box's message.
  std::string PressProcess() {
    std::string message;
    wxTEST_DIALOG(
        {
          wxCommandEvent press(wxEVT_BUTTON, ID_PROCESS_TEXT);
          press.SetEventObject(&ProcessButton());
          ProcessButton().GetEventHandler()->ProcessEvent(press);
        },
        ExpectDialog<wxMessageDialog>([&](wxMessageDialog& box) {
          message = cp1252::ToBytes(box.GetMessage());
          EXPECT_EQ(box.GetCaption(), "Text data");
          EXPECT_EQ(box.GetParent(), m_window);
          const long style = box.GetMessageDialogStyle();
          EXPECT_TRUE((style & wxOK) && (style & wxICON_INFORMATION)) << style;
        }));
    return message;
  }

  // A real click inside the character at the position.
  void ClickAt(wxTextCtrl& control, long position) {
    wxUIActionSimulator input;
    input.MouseMove(control.ClientToScreen(control.PositionToCoords(position) + wxPoint(2, 4)));
    input.MouseClick();
  }

  MainWindow& Window() { return *m_window; }
  wxTextCtrl& MinLettersField() { return *m_window->m_minLettersText; }
  wxTextCtrl& ForgetListField() { return *m_window->m_forgetListText; }
  wxTextCtrl& IntermediateNumberField() { return *m_window->m_intermediateNumberText; }
  wxTextCtrl& IntermediateDistanceField() { return *m_window->m_intermediateDistanceText; }
  wxTextCtrl& SmallDistanceField() { return *m_window->m_smallDistanceText; }
  wxTextCtrl& SameBeginningLettersField() { return *m_window->m_sameBeginningLettersText; }
  wxTextCtrl& SameBeginningPercentField() { return *m_window->m_sameBeginningPercentText; }
  wxCheckBox& SameBeginningCheckBox() { return *m_window->m_sameBeginningCheckBox; }
  wxWindow& SameBeginningLettersLabel() { return *m_window->m_sameBeginningLettersLabel; }
  wxWindow& SameBeginningPercentLabel() { return *m_window->m_sameBeginningPercentLabel; }
  TopListTextCtrl& Column(int k) {
    return *m_window->m_topListColumns[static_cast<std::size_t>(k)];
  }
  wxButton& ProcessButton() { return *m_window->m_processButton; }
  wxGauge& Gauge() { return *m_window->m_progressGauge; }
  EditorTextCtrl& Editor() { return *m_window->m_editorCtrl; }
  const std::string& MarkedWord() { return m_window->m_markedWord; }

 private:
  ScratchWorkingDirectory m_directory;
  wxWeakRef<MainWindow> m_window;
};
