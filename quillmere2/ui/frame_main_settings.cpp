#include <gtk/gtk.h>

#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "frame_main.h"
#include "ids.h"
#include "list_field.h"
#include "option_section_builders.h"
#include "toolkit_values.h"

namespace {

wxBoxSizer* AddRow(wxSizer* content, int flags) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  content->Add(row, 0, flags, 0);
  return row;
}

// GTK draws a scrolled window's scroll bar over its content and the toolkit counts the bar's
// width in the panel's size at the first layout only, so the panel narrowed at the next one.
// The panel keeps its scroll bar beside the sections, as on the original platform, where the
// bar never covers their help buttons, and its width: the sections' and the bar's.
void KeepRoomForTheScrollBar(wxScrolledWindow& panel) {
  if (GTK_IS_SCROLLED_WINDOW(panel.GetHandle())) {
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(panel.GetHandle()), FALSE);
  }
  panel.SetMinSize(wxSize(
      panel.GetSizer()->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &panel), -1));
}

wxTextCtrl* AddListField(const OptionSection& section, int width, int height, int proportion,
                         ListLines lines = ListLines::Wrap) {
  wxTextCtrl* field = NewListField(section.panel, wxSize(width, height), lines, "text");
  section.content->Add(field, proportion, wxEXPAND);
  return field;
}

}  // namespace

// The option sections, framed and stacked in a column that scrolls vertically only.
wxScrolledWindow* FrameMain::BuildSettingsPanel() {
  auto* panel =
      new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL, "panel");
  panel->SetScrollRate(0, 10);
  panel->SetBackgroundColour(ToColour(HighlightScheme::WindowBackground));

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->AddSpacer(3);

  const OptionSection skip =
      AddOptionSection(column, panel, ID_SKIP_CHECK, ID_SKIP_HELP, SectionTitle::CheckBox);
  m_skipCheck = skip.titleCheck;
  wxBoxSizer* row = AddRow(skip.content, 0);
  m_skipLabels[0] = AddStaticText(skip.panel, row, 16);  // "Less than"
  m_skipNbLettersMinCtrl = AddNumberField(row, skip.panel, 2);
  m_skipLabels[1] = AddStaticText(skip.panel, row, 17);  // " or more than"
  m_skipNbLettersMaxCtrl = AddNumberField(row, skip.panel, 2);
  m_skipLabels[2] = AddStaticText(skip.panel, row, 18);           // " letters"
  m_skipLabels[3] = AddStaticText(skip.panel, skip.content, 19);  // "List to skip:"
  m_skipWordsCtrl = AddListField(skip, 205, 58, 1);
  column->AddSpacer(5);

  const OptionSection same =
      AddOptionSection(column, panel, ID_SAME_CHECK, ID_SAME_HELP, SectionTitle::CheckBox);
  m_sameCheck = same.titleCheck;
  row = AddRow(same.content, 0);
  m_sameLabels[1] = AddStaticText(same.panel, row, 25);  // "Number of letters:"
  m_sameNbLettersCtrl = AddNumberField(row, same.panel, 2);
  row = AddRow(same.content, 0);
  m_sameLabels[0] = AddStaticText(same.panel, row, 26);  // "and percentage of word:"
  m_samePercentCtrl = AddNumberField(row, same.panel, 3);
  column->AddSpacer(5);

  const OptionSection close =
      AddOptionSection(column, panel, ID_CLOSE_CHECK, ID_CLOSE_HELP, SectionTitle::Label,
                       ToColour(HighlightScheme::Close));
  row = AddRow(close.content, 0);
  m_closeLabels[0] = AddStaticText(close.panel, row, 30);  // "Max distance: "
  m_closeDistanceCtrl = AddNumberField(row, close.panel, 4);
  m_closeLabels[1] = AddStaticText(close.panel, row, 31);  // " letters"
  column->AddSpacer(5);

  const OptionSection distant =
      AddOptionSection(column, panel, ID_DISTANT_CHECK, ID_DISTANT_HELP, SectionTitle::Label,
                       ToColour(HighlightScheme::Distant));
  row = AddRow(distant.content, wxEXPAND);
  m_distantLabels[0] = AddStaticText(distant.panel, row, 35);  // "Max distance:"
  m_distantDistanceCtrl = AddNumberField(row, distant.panel, 5);
  m_distantLabels[1] = AddStaticText(distant.panel, row, 36);  // " letters"
  row = AddRow(distant.content, wxEXPAND);
  m_distantLabels[2] = AddStaticText(distant.panel, row, 37);  // "Min number of repetitions:"
  m_distantNbCtrl = AddNumberField(row, distant.panel, 2);
  column->AddSpacer(5);

  const OptionSection words =
      AddOptionSection(column, panel, ID_WORDS_CHECK, ID_WORDS_HELP, SectionTitle::Label,
                       ToColour(HighlightScheme::SearchedWord));
  row = AddRow(words.content, 0);
  m_wordsLabels[0] = AddStaticText(words.panel, row, 42);  // "Words between"
  m_wordsLetterMinCtrl = AddNumberField(row, words.panel, 2);
  m_wordsLabels[1] = AddStaticText(words.panel, row, 43);  // " and"
  m_wordsLetterMaxCtrl = AddNumberField(row, words.panel, 2);
  m_wordsLabels[2] = AddStaticText(words.panel, row, 44);            // " letters"
  m_wordsLabels[3] = AddStaticText(words.panel, words.content, 45);  // "Word list:"
  m_wordsListCtrl = AddListField(words, 205, 35, 0);
  m_wordsLabels[4] = AddStaticText(words.panel, words.content, 47);  // "Part word list:"
  m_wordsPartsListCtrl = AddListField(words, 205, 35, 0);
  column->AddSpacer(5);

  const OptionSection phrases =
      AddOptionSection(column, panel, ID_PHRASES_CHECK, ID_PHRASES_HELP, SectionTitle::Label,
                       ToColour(HighlightScheme::Phrase));
  m_phrasesLabel = AddStaticText(phrases.panel, phrases.content, 53);  // "Phrases list:"
  m_phrasesListCtrl = AddListField(phrases, 205, 75, 0, ListLines::ScrollSideways);
  column->AddSpacer(5);

  const OptionSection hidden =
      AddOptionSection(column, panel, 57, ID_HIDDEN_HELP, SectionTitle::Label,
                       ToColour(HighlightScheme::ColourHidden(HighlightKind::Close)));
  AddStaticText(hidden.panel, AddRow(hidden.content, wxEXPAND), 60);  // "Word list:"
  m_hiddenWordsCtrl = AddListField(hidden, 205, 35, 0);
  column->AddSpacer(5);

  auto* outerRow = new wxBoxSizer(wxHORIZONTAL);
  outerRow->AddSpacer(5);
  outerRow->Add(column, 1, 0);
  outerRow->AddSpacer(5);
  panel->SetSizer(outerRow);
  KeepRoomForTheScrollBar(*panel);
  return panel;
}
