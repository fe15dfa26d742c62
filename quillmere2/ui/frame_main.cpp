#include "frame_main.h"

#include <wx/accel.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>

#include "art.h"
#include "config_file.h"
#include "editor_closing.h"
#include "ids.h"
#include "live_gauge.h"
#include "text_ctrl_custom.h"
#include "window_minimum_size.h"
#include "window_placement.h"
#include "wx_text_surface.h"

namespace {
// Relative on purpose: the options live in the working directory.
const char kConfigFileName[] = "config.txt";
}  // namespace

wxBEGIN_EVENT_TABLE(FrameMain, wxFrame)
  EVT_MENU(ID_QUIT, FrameMain::OnQuit)
  EVT_CLOSE(FrameMain::OnCloseWindow)
  EVT_MENU(ID_ABOUT, FrameMain::OnAbout)
  EVT_MENU(ID_HELP, FrameMain::OnHelp)
  EVT_MENU(ID_SETTINGS, FrameMain::OnToggleSettings)
  EVT_MENU(ID_PROCESS, FrameMain::OnProcess)
  EVT_MENU(ID_CLEAR_MARKS, FrameMain::OnClear)
  EVT_MENU(ID_STATS, FrameMain::OnStats)
  EVT_MENU(ID_TOP_LIST, FrameMain::OnToggleTopList)
  EVT_CHECKBOX(ID_SKIP_CHECK, FrameMain::OnSkipCheck)
  EVT_CHECKBOX(ID_SAME_CHECK, FrameMain::OnSameCheck)
  EVT_CHECKBOX(ID_CLOSE_CHECK, FrameMain::OnCloseCheck)
  EVT_CHECKBOX(ID_DISTANT_CHECK, FrameMain::OnDistantCheck)
  EVT_CHECKBOX(ID_WORDS_CHECK, FrameMain::OnWordsCheck)
  EVT_CHECKBOX(ID_PHRASES_CHECK, FrameMain::OnPhrasesCheck)
  EVT_BUTTON(ID_SKIP_HELP, FrameMain::OnSkipHelp)
  EVT_BUTTON(ID_SAME_HELP, FrameMain::OnSameHelp)
  EVT_BUTTON(ID_CLOSE_HELP, FrameMain::OnCloseHelp)
  EVT_BUTTON(ID_DISTANT_HELP, FrameMain::OnDistantHelp)
  EVT_BUTTON(ID_WORDS_HELP, FrameMain::OnWordsHelp)
  EVT_BUTTON(ID_PHRASES_HELP, FrameMain::OnPhrasesHelp)
  EVT_BUTTON(ID_HIDDEN_HELP, FrameMain::OnHiddenHelp)
wxEND_EVENT_TABLE()

FrameMain::FrameMain(const wxString& title, const wxPoint& position, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, position, size, wxDEFAULT_FRAME_STYLE, "frame") {
  SetIcons(LoadAppIcons());
  KeepMinimumSizeForControls(*this, wxSize(900, 500));
  BuildMenus();
  BuildMainLayout();
  m_mainTextSurface = std::make_unique<WxTextSurface>(*m_mainText);
  m_topListSurface = std::make_unique<WxTextSurface>(*m_topList);
  m_progressGauge = std::make_unique<LiveGauge>(*m_gauge);
  m_mainTextSurface->SetPaintingProgress(m_progressGauge.get());
  RestoreOptions();
  InstallAccelerators();
  Layout();
  Centre(wxBOTH);
  KeepCreatedPosition(*this);
  // The writer starts in the editor, where the welcome text's shortcuts work at once.
  m_mainText->SetFocus();
}

FrameMain::~FrameMain() {
  if (!m_optionsSaved) {
    SaveOptions();
  }
}

void FrameMain::SaveOptions() {
  SaveConfiguration(CollectConfiguration(), kConfigFileName);
  m_optionsSaved = true;
}

// A missing or incomplete file is replaced by the defaults at once, so it holds every key
// before the window is first shown.
void FrameMain::RestoreOptions() {
  Configuration config;
  if (!LoadConfiguration(config, kConfigFileName)) {
    SetDefaultConfiguration(config);
    SaveConfiguration(config, kConfigFileName);
  }
  ApplyConfiguration(config);
}

// The keys raise the same commands as the tools, wherever the keyboard focus is.
void FrameMain::InstallAccelerators() {
  wxAcceleratorEntry entries[] = {
      {wxACCEL_NORMAL, WXK_F5, ID_PROCESS},
      {wxACCEL_NORMAL, WXK_F6, ID_CLEAR_MARKS},
      {wxACCEL_NORMAL, WXK_F7, ID_STATS},
  };
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(entries)), entries));
}

// Close cannot be vetoed here; it goes the way of the close box.
void FrameMain::OnQuit(wxCommandEvent&) { Close(true); }

// The options are saved before anything else, so that a close that takes long (after a very
// long text) cannot lose them; the toolkit's own handling then deletes the frame at the next
// idle time.
void FrameMain::OnCloseWindow(wxCloseEvent& event) {
  SaveOptions();
  EmptyEditorBeforeClosing(*m_mainText);
  event.Skip();
}

// The tool has already flipped its state when the event arrives.
void FrameMain::OnToggleSettings(wxCommandEvent&) {
  m_settingsPanel->Show(m_settingsTool->IsToggled());
  Layout();
}

void FrameMain::OnToggleTopList(wxCommandEvent&) {
  m_topList->Show(m_topListTool->IsToggled());
  Layout();
}
