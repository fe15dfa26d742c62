#pragma once

#include <string>

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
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

  // Clicks "Process text" and answers the statistics box by its OK (the Enter key) once it
  // shows, as a writer does; returns whether the run ended and the box closed.
  bool ClickProcessAndOk() {
    wxUIActionSimulator input;
    input.MouseMove(ProcessButton().ClientToScreen(ProcessButton().GetClientRect().GetPosition() +
                                                   ProcessButton().GetClientSize() / 2));
    YieldFor(std::chrono::milliseconds(100));
    bool answered = false;
    wxTimer answer;
    answer.Bind(wxEVT_TIMER, [&answered](wxTimerEvent&) {
      if (!answered && MessageBoxHasFocus()) {
        answered = true;
        wxUIActionSimulator().Char(WXK_RETURN);
      }
    });
    answer.Start(100);
    input.MouseClick();
    const bool closed =
        YieldUntil([&] { return answered && !MessageBoxHasFocus() && m_window->IsActive(); },
                   std::chrono::seconds(60));
    answer.Stop();
    return closed;
  }

  // A real click inside the character at the position.
  void ClickAt(wxTextCtrl& control, long position) {
    wxUIActionSimulator input;
    input.MouseMove(control.ClientToScreen(control.PositionToCoords(position) + wxPoint(2, 4)));
    input.MouseClick();
  }

  static bool MessageBoxHasFocus() {
    GList* windows = gtk_window_list_toplevels();
    bool found = false;
    for (GList* w = windows; w; w = w->next) {
      found =
          found || (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_window_is_active(GTK_WINDOW(w->data)));
    }
    g_list_free(windows);
    return found;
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
