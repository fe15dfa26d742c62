// The controls of the main window and the way the parameters move between the option
// fields and a record.
#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "cp1252.h"
#include "editor_text_ctrl.h"
#include "example_text.h"
#include "list_field.h"
#include "live_gauge.h"
#include "main_window.h"
#include "number_field_filter.h"
#include "original_font_size.h"
#include "saturated_int.h"
#include "scroll_bar_room.h"
#include "text_start.h"
#include "text_styles.h"
#include "top_list_text_ctrl.h"
#include "window_ids.h"
#include "wx_styled_surface.h"

namespace {

// Lines of the most used words in each column.
constexpr int kColumnLines = 12;

// Room between a box's line and what the box holds, which the toolkit here does not keep.
constexpr int kBoxMargin = 2;

wxStaticText* NewLabel(wxWindow* parent, const char* text) {
  return new wxStaticText(parent, wxID_ANY, cp1252::FromBytes(text));
}

wxTextCtrl* NewNumberField(wxWindow* parent, int width, unsigned long maxLength) {
  auto* field =
      new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(width, 17));
  LimitFieldLength(*field, static_cast<int>(maxLength));
  // The toolkit's fields here keep wide inner margins, which would hide part of a number
  // that fills the field: widen it until its longest number shows.
  const wxString longestNumber(wxUniChar('8'), maxLength);
  const int fittingWidth = field->GetSizeFromTextSize(field->GetTextExtent(longestNumber)).x;
  if (fittingWidth > width) {
    field->SetInitialSize(wxSize(fittingWidth, 17));
  }
  return field;
}

// A row of an option box, clear of the box's line on either side.
template <typename Row>
void AddInsideLine(wxStaticBoxSizer* box, Row* row) {
  box->Add(row, 0, wxLEFT | wxRIGHT, kBoxMargin);
}

wxBoxSizer* NewLabelledField(wxWindow* label, wxWindow* field) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(label);
  row->Add(field);
  return row;
}

// A box's static box is created before the controls it frames. GTK looks for the control
// under a dragged text among siblings from the last created, and a static box created later
// would take every drop over its controls and let none of them have it. A static box takes
// no keyboard focus, so the tab order stays that of the controls.
wxStaticBoxSizer* NewOptionBox(wxWindow* parent, int orientation, const char* title,
                               const wxSize& minSize) {
  auto* box = new wxStaticBoxSizer(orientation, parent, cp1252::FromBytes(title));
  box->SetMinSize(minSize);
  return box;
}

wxString FormatNumber(int number) { return cp1252::FromBytes(std::to_string(number)); }

int ReadNumber(const wxTextCtrl* field) {
  return ParseSaturatedInt(cp1252::ToBytes(field->GetValue()));
}

// The list is one line of the option file: a line break typed or pasted into the field
// parts two words as a blank does, where it would cut the list at the next start.
std::string ReadWordList(const wxTextCtrl& field) {
  std::string list = ListText(field);
  std::replace(list.begin(), list.end(), '\n', ' ');
  return list;
}

}  // namespace

void MainWindow::CreateControls() {
  auto* optionPanel =
      new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(320, 200), wxTAB_TRAVERSAL | wxNO_BORDER);
  // With the toolkit's larger font the columns would wrap their longer lines.
  UseOriginalFontSize(*optionPanel);

  wxStaticBoxSizer* forgetBox =
      NewOptionBox(optionPanel, wxVERTICAL, "Words to forget", wxSize(160, 90));
  wxStaticText* minLettersLabel = NewLabel(optionPanel, "Below (in letters) :");
  m_minLettersText = NewNumberField(optionPanel, 24, 2);
  wxStaticText* forgetListLabel = NewLabel(optionPanel, "Word list to forget : ");
  // 36 pixels high, two lines: the toolkit cannot fit the field's scroll bar into less.
  m_forgetListText = NewListField(optionPanel, wxSize(152, 36), ListLines::Wrap);
  wxBoxSizer* minLettersRow = NewLabelledField(minLettersLabel, m_minLettersText);
  AddInsideLine(forgetBox, minLettersRow);
  AddInsideLine(forgetBox, forgetListLabel);
  AddInsideLine(forgetBox, m_forgetListText);

  wxStaticBoxSizer* intermediateBox =
      NewOptionBox(optionPanel, wxVERTICAL, "Intermediate repetitions", wxSize(160, 56));
  wxStaticText* intermediateDistanceLabel = NewLabel(optionPanel, "Distance (in letters) : ");
  m_intermediateDistanceText = NewNumberField(optionPanel, 48, 5);
  wxStaticText* intermediateNumberLabel = NewLabel(optionPanel, "Number of repetitions : ");
  m_intermediateNumberText = NewNumberField(optionPanel, 24, 2);
  wxBoxSizer* intermediateDistanceRow =
      NewLabelledField(intermediateDistanceLabel, m_intermediateDistanceText);
  wxBoxSizer* intermediateNumberRow =
      NewLabelledField(intermediateNumberLabel, m_intermediateNumberText);
  AddInsideLine(intermediateBox, intermediateDistanceRow);
  AddInsideLine(intermediateBox, intermediateNumberRow);

  wxStaticBoxSizer* smallBox =
      NewOptionBox(optionPanel, wxHORIZONTAL, "Small repetitions", wxSize(160, 56));
  wxStaticText* smallDistanceLabel = NewLabel(optionPanel, "Distance (in letters) : ");
  m_smallDistanceText = NewNumberField(optionPanel, 48, 4);
  AddInsideLine(smallBox, NewLabelledField(smallDistanceLabel, m_smallDistanceText));

  wxStaticBoxSizer* sameBeginningBox =
      NewOptionBox(optionPanel, wxVERTICAL, "Words with same beginning", wxSize(160, 90));
  m_sameBeginningCheckBox =
      new wxCheckBox(optionPanel, ID_SAME_BEGINNING, cp1252::FromBytes("Active fonctionality"),
                     wxDefaultPosition, wxDefaultSize);
  // 152 wide, or wider when the toolkit's font needs it to show the whole label.
  m_sameBeginningCheckBox->SetMinSize(
      wxSize(std::max(152, m_sameBeginningCheckBox->GetBestSize().x), -1));
  m_sameBeginningCheckBox->SetValue(true);
  m_sameBeginningLettersLabel = NewLabel(optionPanel, "Number of letters : ");
  m_sameBeginningLettersText = NewNumberField(optionPanel, 48, 4);
  m_sameBeginningPercentLabel = NewLabel(optionPanel, "Percentage of word : ");
  m_sameBeginningPercentText = NewNumberField(optionPanel, 48, 4);
  wxBoxSizer* sameBeginningLettersRow =
      NewLabelledField(m_sameBeginningLettersLabel, m_sameBeginningLettersText);
  wxBoxSizer* sameBeginningPercentRow =
      NewLabelledField(m_sameBeginningPercentLabel, m_sameBeginningPercentText);
  AddInsideLine(sameBeginningBox, m_sameBeginningCheckBox);
  sameBeginningBox->Add(2, 2);
  AddInsideLine(sameBeginningBox, sameBeginningLettersRow);
  AddInsideLine(sameBeginningBox, sameBeginningPercentRow);

  m_processButton = new wxButton(optionPanel, ID_PROCESS_TEXT, cp1252::FromBytes("Process text"));

  auto* optionColumn = new wxBoxSizer(wxVERTICAL);
  auto* firstBoxRow = new wxBoxSizer(wxHORIZONTAL);
  auto* secondBoxRow = new wxBoxSizer(wxHORIZONTAL);
  optionColumn->Add(firstBoxRow, 0, wxEXPAND);
  optionColumn->Add(4, 4);
  optionColumn->Add(secondBoxRow, 0, wxEXPAND);
  optionColumn->Add(4, 4);
  optionColumn->Add(m_processButton, 0, wxEXPAND);
  firstBoxRow->Add(forgetBox);
  firstBoxRow->Add(4, 4);
  firstBoxRow->Add(sameBeginningBox);
  secondBoxRow->Add(intermediateBox);
  secondBoxRow->Add(4, 4);
  secondBoxRow->Add(smallBox);

  wxStaticBoxSizer* columnsBox =
      NewOptionBox(optionPanel, wxHORIZONTAL, "More used words", wxSize(-1, 180));
  for (TopListTextCtrl*& column : m_topListColumns) {
    column = new TopListTextCtrl(optionPanel, wxID_ANY, wxSize(100, -1),
                                 wxTE_MULTILINE | wxTE_RICH | wxTE_NO_VSCROLL | wxNO_BORDER,
                                 &m_markedWord, this);
    column->ChangeValue(wxEmptyString);
    column->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
    // Without scroll bars, a column must be tall enough to show its twelve lines. The
    // columns share the box's width, so that a wider window shows longer words whole.
    column->SetMinSize(wxSize(90, kColumnLines * column->GetCharHeight()));
    columnsBox->Add(column, 1, wxEXPAND | wxLEFT | wxBOTTOM, kBoxMargin);
  }
  columnsBox->AddSpacer(kBoxMargin);

  auto* topRow = new wxBoxSizer(wxHORIZONTAL);
  topRow->Add(4, 4);
  topRow->Add(optionColumn, 0, wxEXPAND);
  topRow->Add(4, 4);
  topRow->Add(columnsBox, 1, wxEXPAND);
  topRow->Add(2, 2);
  auto* optionPanelSizer = new wxBoxSizer(wxVERTICAL);
  optionPanelSizer->Add(topRow, 0, wxEXPAND);
  optionPanelSizer->Add(4, 4);
  optionPanel->SetSizer(optionPanelSizer);
  // The panel takes the size its content needs rather than the size it was made with, which
  // would cut the columns short: the toolkit's fields here are taller than those it was
  // drawn for.
  optionPanel->SetMinSize(wxDefaultSize);

  m_progressGauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(100, 16),
                                wxGA_HORIZONTAL | wxGA_SMOOTH);
  m_editorPanel =
      new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
  m_editorCtrl = new EditorTextCtrl(m_editorPanel, ID_EDITOR, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2, &m_markedWord, this);
  m_liveGauge = std::make_unique<LiveGauge>(*m_progressGauge);
  m_editorCtrl->ShowPaintingOn(m_liveGauge.get());
  // A multi-line control here has no length limit to lift (and refuses SetMaxLength).
  // Appended text takes the default style, so the example starts neutral.
  m_editorCtrl->SetDefaultStyle(WxStyledSurface::ToTextAttr(MakeNeutralStyle()));
  m_editorCtrl->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
  // The window at its smallest leaves the editor little more than its scroll bar.
  KeepRoomForScrollBars(*m_editorCtrl);
  AppendShownFromStart(*m_editorCtrl, cp1252::FromBytes(kExampleText));
  auto* editorPanelSizer = new wxBoxSizer(wxVERTICAL);
  editorPanelSizer->Add(m_editorCtrl, 1, wxEXPAND);
  m_editorPanel->SetSizer(editorPanelSizer);

  auto* windowSizer = new wxBoxSizer(wxVERTICAL);
  windowSizer->Add(optionPanel, 0, wxEXPAND);
  windowSizer->Add(m_editorPanel, 1, wxEXPAND);
  windowSizer->Add(m_progressGauge, 0, wxEXPAND);
  SetSizer(windowSizer);
  Layout();
  // The writer starts in the editor, where the example text's shortcuts work at once.
  m_editorCtrl->SetFocus();
}

void MainWindow::FillParameterFields(const Parameters& parameters) {
  ShowFieldValue(*m_minLettersText, FormatNumber(parameters.m_minLetters));
  ShowFieldValue(*m_intermediateNumberText, FormatNumber(parameters.m_intermediateNumber));
  ShowFieldValue(*m_intermediateDistanceText, FormatNumber(parameters.m_intermediateDistance));
  ShowFieldValue(*m_smallDistanceText, FormatNumber(parameters.m_smallDistance));
  m_sameBeginningCheckBox->SetValue(parameters.m_sameBeginningActive == 1);
  ShowFieldValue(*m_sameBeginningLettersText, FormatNumber(parameters.m_sameBeginningLetters));
  ShowFieldValue(*m_sameBeginningPercentText, FormatNumber(parameters.m_sameBeginningPercent));
  ShowListText(*m_forgetListText, parameters.m_wordsToForget);
}

Parameters MainWindow::ReadParameterFields() const {
  Parameters parameters;
  parameters.m_minLetters = ReadNumber(m_minLettersText);
  parameters.m_intermediateNumber = ReadNumber(m_intermediateNumberText);
  parameters.m_intermediateDistance = ReadNumber(m_intermediateDistanceText);
  parameters.m_smallDistance = ReadNumber(m_smallDistanceText);
  parameters.m_wordsToForget = ReadWordList(*m_forgetListText);
  parameters.m_sameBeginningActive = m_sameBeginningCheckBox->GetValue() ? 1 : 0;
  parameters.m_sameBeginningLetters = ReadNumber(m_sameBeginningLettersText);
  parameters.m_sameBeginningPercent = ReadNumber(m_sameBeginningPercentText);
  return parameters;
}

void MainWindow::OnSameBeginningCheck(wxCommandEvent&) {
  const bool active = m_sameBeginningCheckBox->GetValue();
  m_sameBeginningLettersLabel->Enable(active);
  m_sameBeginningPercentLabel->Enable(active);
  m_sameBeginningLettersText->Enable(active);
  m_sameBeginningPercentText->Enable(active);
}
