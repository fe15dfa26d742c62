#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "art.h"
#include "frame_main.h"
#include "ids.h"
#include "native_style.h"
#include "option_section_builders.h"
#include "original_font_size.h"
#include "text_ctrl_custom.h"
#include "text_start.h"
#include "toolkit_values.h"

namespace {

const long kToolBarStyle = wxTB_TEXT | wxTB_NODIVIDER;
const long kRichTextStyle = wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2;
const long kGaugeStyle = wxGA_HORIZONTAL;

wxToolBar* NewToolBar(wxWindow* parent, int id) {
  auto* bar = new wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, kToolBarStyle, "toolbar");
  bar->SetBackgroundStyle(wxBG_STYLE_COLOUR);
  bar->SetBackgroundColour(ToColour(HighlightScheme::WindowBackground));
  MakeCompact(bar);
  UseOriginalFontSize(*bar);
  return bar;
}

// The image centred in a cell of the bar's bitmap size. The toolkit here sizes a tool by its
// image alone, so the cell is drawn into the image to give the tool its width.
wxBitmap ToolImage(const char* name, const wxSize& cell) {
  wxImage image = LoadArt(name).ConvertToImage();
  image.Resize(cell, wxPoint((cell.x - image.GetWidth()) / 2, (cell.y - image.GetHeight()) / 2));
  return wxBitmap(image);
}

}  // namespace

void FrameMain::BuildMenus() {
  auto* fileMenu = new wxMenu;
  fileMenu->Append(ID_QUIT, UiText(4));  // "&Quit"
  auto* helpMenu = new wxMenu;
  helpMenu->Append(ID_HELP, UiText(2));   // "&Help"
  helpMenu->Append(ID_ABOUT, UiText(5));  // "&About..."
  auto* menuBar = new wxMenuBar;
  menuBar->Append(fileMenu, UiText(1));  // "&File"
  menuBar->Append(helpMenu, UiText(2));
  SetMenuBar(menuBar);
}

void FrameMain::BuildMainLayout() {
  auto* topRow = new wxBoxSizer(wxHORIZONTAL);
  topRow->Add(BuildSettingsToolBar(), 0, wxEXPAND);
  topRow->Add(BuildFeaturePanel(), 0, wxEXPAND);
  topRow->Add(BuildActionToolBar(), 1, wxEXPAND);
  topRow->Add(BuildTopListToolBar(), 0, wxEXPAND);

  m_settingsPanel = BuildSettingsPanel();

  m_mainText = new TextCtrlCustom(true, this, this, ID_MAIN_TEXT, wxString(), wxDefaultSize,
                                  kRichTextStyle, "text");
  // A multi-line control here has no length limit to lift (and refuses SetMaxLength).
  m_mainText->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
  AppendShownFromStart(*m_mainText, UiText(0));

  m_topList = new TextCtrlCustom(false, this, this, wxID_ANY, wxString(), wxSize(150, -1),
                                 kRichTextStyle | wxBORDER_NONE, "text");
  m_topList->ChangeValue(wxString());
  m_topList->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
  m_topList->SetBackgroundColour(ToColour(HighlightScheme::WindowBackground));

  m_middleSizer = new wxBoxSizer(wxHORIZONTAL);
  m_middleSizer->Add(m_settingsPanel, 0, wxEXPAND);
  m_middleSizer->Add(m_mainText, 1, wxEXPAND);
  m_middleSizer->Add(m_topList, 0, wxEXPAND);

  m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(100, 16),
                        kGaugeStyle | wxBORDER_NONE, wxDefaultValidator, "gauge");

  auto* outerColumn = new wxBoxSizer(wxVERTICAL);
  outerColumn->Add(topRow, 0, wxEXPAND);
  outerColumn->AddSpacer(3);
  outerColumn->Add(m_middleSizer, 1, wxEXPAND);
  outerColumn->Add(m_gauge, 0, wxEXPAND);
  SetSizer(outerColumn);

  SetBackgroundColour(ToColour(HighlightScheme::WindowBackground));
  Layout();
}

// Its wide image cell lines the tool up with the settings panel below it.
wxToolBar* FrameMain::BuildSettingsToolBar() {
  wxToolBar* bar = NewToolBar(this, ID_TOOLBAR_SETTINGS);
  const wxSize cell(215, 16);
  bar->SetToolBitmapSize(cell);
  m_settingsTool = bar->AddTool(ID_SETTINGS, UiText(6), ToolImage("ICON_OPTIONS", cell), wxString(),
                                wxITEM_CHECK);
  bar->ToggleTool(ID_SETTINGS, true);
  bar->AddSeparator();
  bar->Realize();
  return bar;
}

wxToolBar* FrameMain::BuildActionToolBar() {
  wxToolBar* bar = NewToolBar(this, ID_TOOLBAR_ACTIONS);
  bar->AddSeparator();
  bar->AddTool(ID_PROCESS, UiText(7), LoadArt("ICON_PROCESS"));
  bar->AddTool(ID_CLEAR_MARKS, UiText(8), LoadArt("ICON_CLEAR"));
  bar->AddTool(ID_STATS, UiText(9), LoadArt("ICON_INFO"));
  bar->Realize();
  return bar;
}

// Its wide image cell lines the tool up with the top list below it.
wxToolBar* FrameMain::BuildTopListToolBar() {
  wxToolBar* bar = NewToolBar(this, ID_TOOLBAR_TOP_LIST);
  const wxSize cell(143, 16);
  bar->SetToolBitmapSize(cell);
  m_topListTool =
      bar->AddTool(ID_TOP_LIST, UiText(10), ToolImage("ICON_LIST", cell), wxString(), wxITEM_CHECK);
  bar->ToggleTool(ID_TOP_LIST, true);
  bar->Realize();
  return bar;
}

// The four coloured switches of the analysis kinds, in two columns. They start checked;
// the options restored afterwards set their real state.
wxWindow* FrameMain::BuildFeaturePanel() {
  auto* panel =
      new wxPanel(this, ID_FEATURE_PANEL, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
  panel->SetBackgroundStyle(wxBG_STYLE_COLOUR);
  panel->SetBackgroundColour(ToColour(HighlightScheme::WindowBackground));
  // With the toolkit's larger font the top row would fold its last tools away at the
  // window's narrowest.
  UseOriginalFontSize(*panel);
  auto* left = new wxBoxSizer(wxVERTICAL);
  m_closeCheck = AddCheckBox(panel, left, ID_CLOSE_CHECK, ToColour(HighlightScheme::Close));
  m_distantCheck = AddCheckBox(panel, left, ID_DISTANT_CHECK, ToColour(HighlightScheme::Distant));
  auto* right = new wxBoxSizer(wxVERTICAL);
  m_wordsCheck = AddCheckBox(panel, right, ID_WORDS_CHECK, ToColour(HighlightScheme::SearchedWord));
  m_phrasesCheck = AddCheckBox(panel, right, ID_PHRASES_CHECK, ToColour(HighlightScheme::Phrase));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(left, 0, wxEXPAND);
  row->Add(right, 0, wxEXPAND);
  panel->SetSizer(row);
  return panel;
}
