#include "main_window.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "about_dialog.h"
#include "analyse_text.h"
#include "cp1252.h"
#include "editor_closing.h"
#include "editor_text_ctrl.h"
#include "help_dialog.h"
#include "live_gauge.h"
#include "open_in_shell.h"
#include "program_art.h"
#include "text_statistics.h"
#include "top_list_text_ctrl.h"
#include "web_addresses.h"
#include "window_ids.h"
#include "window_minimum_size.h"
#include "window_placement.h"

namespace {

// Relative to the working directory, not to the program's folder.
constexpr char kParameterFile[] = "Quillmere.txt";

}  // namespace

wxBEGIN_EVENT_TABLE(MainWindow, wxFrame)
  EVT_MENU(ID_FILE_QUIT, MainWindow::OnQuitItem)
  EVT_MENU(ID_SHOW_ABOUT, MainWindow::OnAboutItem)
  EVT_MENU(ID_SHOW_HELP, MainWindow::OnHelpItem)
  EVT_MENU(ID_DONATE, MainWindow::OnDonateItem)
  EVT_BUTTON(ID_PROCESS_TEXT, MainWindow::OnProcessText)
  EVT_CHECKBOX(ID_SAME_BEGINNING, MainWindow::OnSameBeginningCheck)
  EVT_CLOSE(MainWindow::OnClose)
wxEND_EVENT_TABLE()

MainWindow::MainWindow(const std::string& title, const wxPoint& position, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, cp1252::FromBytes(title), position, size, wxDEFAULT_FRAME_STYLE) {
  CreateMenuBar();
  SetIcon(GetProgramIcon("RESSOURCE_ICONE"));
  KeepMinimumSizeForControls(*this, wxSize(765, 300));
  CreateControls();

  Parameters parameters;
  if (!parameters.LoadParameters(kParameterFile)) {
    // A missing or incomplete file: every value falls back, also those that were read,
    // and the file is rewritten at once.
    parameters = Parameters();
    parameters.SaveParameters(kParameterFile);
  }
  FillParameterFields(parameters);
  wxCommandEvent noEvent;
  OnSameBeginningCheck(noEvent);
  KeepCreatedPosition(*this);
}

// A window closed by the close box or Quit has saved the parameters already.
MainWindow::~MainWindow() {
  m_editorCtrl->ShowPaintingOn(nullptr);
  if (!m_parametersSaved) {
    SaveParameterFields();
  }
}

// The fields are saved as typed; the next start brings them into range.
void MainWindow::SaveParameterFields() {
  ReadParameterFields().SaveParameters(kParameterFile);
  m_parametersSaved = true;
}

// The parameters are saved before anything else, so that a close that takes long (after a
// very long text) cannot lose them; the toolkit's own handling then destroys the window.
void MainWindow::OnClose(wxCloseEvent& event) {
  SaveParameterFields();
  EmptyEditorBeforeClosing(*m_editorCtrl);
  event.Skip();
}

void MainWindow::CreateMenuBar() {
  auto* fileMenu = new wxMenu;
  fileMenu->Append(ID_FILE_QUIT, cp1252::FromBytes("&Quit"));

  auto* helpMenu = new wxMenu;
  helpMenu->Append(ID_SHOW_HELP, cp1252::FromBytes("Help"));
  helpMenu->Append(ID_DONATE, cp1252::FromBytes("&Donate"));
  helpMenu->Append(ID_SHOW_ABOUT, cp1252::FromBytes("&About..."));

  auto* menuBar = new wxMenuBar;
  menuBar->Append(fileMenu, cp1252::FromBytes("&File"));
  menuBar->Append(helpMenu, cp1252::FromBytes("&Help"));
  SetMenuBar(menuBar);
}

void MainWindow::OnQuitItem(wxCommandEvent&) { Close(true); }

void MainWindow::OnDonateItem(wxCommandEvent&) { OpenInShell(kDonationPageAddress); }

void MainWindow::OnAboutItem(wxCommandEvent&) {
  AboutDialog dialog(this);
  dialog.ShowModal();
}

void MainWindow::OnHelpItem(wxCommandEvent&) {
  HelpDialog dialog(this);
  dialog.ShowModal();
}

void MainWindow::OnProcessText(wxCommandEvent&) {
  ColumnTexts columnTexts;
  const Parameters parameters = ReadParameterFields();
  AnalyseText(m_editorCtrl->GetSurface(), parameters, *m_liveGauge, columnTexts);
  for (std::size_t k = 0; k < m_topListColumns.size(); ++k) {
    m_topListColumns[k]->ChangeValue(cp1252::FromBytes(columnTexts[k]));
  }

  const std::string text = cp1252::ToBytes(m_editorCtrl->GetValue());
  wxMessageBox(cp1252::FromBytes(DescribeProcessedText(text)), cp1252::FromBytes("Text data"),
               wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP, this);
}
