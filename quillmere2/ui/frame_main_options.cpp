/*
 * Moves the analysis options between the settings controls and a Configuration, in both
 * directions, and enables each section's fields only while its switch is on. CollectConfiguration
 * reads each switch as 0 or 1, each number field as the CP1252 bytes of its text, and each list
 * field split on a space or, for phrases, a newline. ApplyConfiguration writes the same fields
 * back with the same separators, then calls every switch handler so the fields' enabled state
 * follows the switches it has just set. The handlers ignore their event and read only the switch
 * values.
 */
#include <initializer_list>

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "configuration.h"
#include "cp1252.h"
#include "frame_main.h"
#include "list_field.h"
#include "number_field_filter.h"
#include "saturated_int.h"

namespace {

// Words of a list are split on spaces, while phrases are split on newlines so a phrase can keep
// its inner spaces.
const char kWordSeparator[] = " ";
const char kPhraseSeparator[] = "\n";

// Checked gives 1 and unchecked 0, and 1 is the only value ShowSwitch turns back on.
int ReadSwitch(const wxCheckBox* box) { return box->GetValue() ? 1 : 0; }

int ReadNumber(const wxTextCtrl* field) {
  // The text is converted to CP1252 bytes first, the form ParseSaturatedInt takes.
  return ParseSaturatedInt(cp1252::ToBytes(field->GetValue()));
}

// The list starts empty, so the result holds only this field's entries.
WordList ReadList(const wxTextCtrl* field, const char* separator) {
  WordList list;
  SplitWordList(ListText(*field), separator, list);
  return list;
}

// Only 1 means on: any other number read from a file leaves the switch off.
void ShowSwitch(wxCheckBox* box, int value) { box->SetValue(value == 1); }

// The character limit of a field restrains the user only; a value written here shows whole.
void ShowNumber(wxTextCtrl* field, int value) {
  // Plain decimal, so a negative value keeps its minus sign.
  ShowFieldValue(*field, wxString::Format("%d", value));
}

void ShowList(wxTextCtrl* field, const WordList& list, const char* separator) {
  // Joined with the same separator ReadList splits on, so reading the field back splits it at the
  // same places.
  ShowListText(*field, JoinList(list, separator));
}

// One enabled state goes to every window in the call's list.
void EnableAll(bool enable, std::initializer_list<wxWindow*> windows) {
  for (wxWindow* window : windows) {
    window->Enable(enable);
  }
}

}  // namespace

// Each control is only read, so nothing on screen changes.
Configuration FrameMain::CollectConfiguration() const {
  Configuration config;
  config.m_skipActive = ReadSwitch(m_skipCheck);
  config.m_skipNbLettersMin = ReadNumber(m_skipNbLettersMinCtrl);
  config.m_skipNbLettersMax = ReadNumber(m_skipNbLettersMaxCtrl);
  config.m_skipWords = ReadList(m_skipWordsCtrl, kWordSeparator);
  config.m_sameActive = ReadSwitch(m_sameCheck);
  config.m_sameNbLetters = ReadNumber(m_sameNbLettersCtrl);
  config.m_samePercent = ReadNumber(m_samePercentCtrl);
  config.m_closeActive = ReadSwitch(m_closeCheck);
  config.m_closeDistance = ReadNumber(m_closeDistanceCtrl);
  config.m_distantActive = ReadSwitch(m_distantCheck);
  config.m_distantNb = ReadNumber(m_distantNbCtrl);
  config.m_distantDistance = ReadNumber(m_distantDistanceCtrl);
  config.m_wordsActive = ReadSwitch(m_wordsCheck);
  config.m_wordsLetterMin = ReadNumber(m_wordsLetterMinCtrl);
  config.m_wordsLetterMax = ReadNumber(m_wordsLetterMaxCtrl);
  config.m_wordsList = ReadList(m_wordsListCtrl, kWordSeparator);
  config.m_wordsPartsList = ReadList(m_wordsPartsListCtrl, kWordSeparator);
  config.m_phrasesActive = ReadSwitch(m_phrasesCheck);
  config.m_phrasesList = ReadList(m_phrasesListCtrl, kPhraseSeparator);
  config.m_hiddenWords = ReadList(m_hiddenWordsCtrl, kWordSeparator);
  return config;
}

void FrameMain::ApplyConfiguration(const Configuration& config) {
  ShowSwitch(m_skipCheck, config.m_skipActive);
  ShowNumber(m_skipNbLettersMinCtrl, config.m_skipNbLettersMin);
  ShowNumber(m_skipNbLettersMaxCtrl, config.m_skipNbLettersMax);
  ShowList(m_skipWordsCtrl, config.m_skipWords, kWordSeparator);
  ShowSwitch(m_sameCheck, config.m_sameActive);
  ShowNumber(m_sameNbLettersCtrl, config.m_sameNbLetters);
  ShowNumber(m_samePercentCtrl, config.m_samePercent);
  ShowSwitch(m_closeCheck, config.m_closeActive);
  ShowNumber(m_closeDistanceCtrl, config.m_closeDistance);
  ShowSwitch(m_distantCheck, config.m_distantActive);
  ShowNumber(m_distantNbCtrl, config.m_distantNb);
  ShowNumber(m_distantDistanceCtrl, config.m_distantDistance);
  ShowSwitch(m_wordsCheck, config.m_wordsActive);
  ShowNumber(m_wordsLetterMinCtrl, config.m_wordsLetterMin);
  ShowNumber(m_wordsLetterMaxCtrl, config.m_wordsLetterMax);
  ShowList(m_wordsListCtrl, config.m_wordsList, kWordSeparator);
  ShowList(m_wordsPartsListCtrl, config.m_wordsPartsList, kWordSeparator);
  ShowSwitch(m_phrasesCheck, config.m_phrasesActive);
  ShowList(m_phrasesListCtrl, config.m_phrasesList, kPhraseSeparator);
  ShowList(m_hiddenWordsCtrl, config.m_hiddenWords, kWordSeparator);

  // Each handler reads only its switch, so a default event is enough. Calling them after all the
  // switches are set gives every section the enabled state of its new switch value.
  wxCommandEvent unused;
  OnSkipCheck(unused);
  OnSameCheck(unused);
  OnCloseCheck(unused);
  OnDistantCheck(unused);
  OnWordsCheck(unused);
  OnPhrasesCheck(unused);
}

// The switches, titles, help buttons and the hidden-words section are never disabled.

void FrameMain::OnSkipCheck(wxCommandEvent&) {
  // The four labels are the texts around the two number fields and the list's title. The section's
  // own switch is left out so it can turn the section back on.
  EnableAll(m_skipCheck->GetValue(),
            {m_skipNbLettersMinCtrl, m_skipNbLettersMaxCtrl, m_skipWordsCtrl, m_skipLabels[0],
             m_skipLabels[1], m_skipLabels[2], m_skipLabels[3]});
}

void FrameMain::OnSameCheck(wxCommandEvent&) {
  EnableAll(m_sameCheck->GetValue(),
            {m_sameLabels[0], m_sameLabels[1], m_sameNbLettersCtrl, m_samePercentCtrl});
}

// The close, distant, words and phrases switches are built in the feature panel above the editor,
// yet they enable the fields of these settings sections.
void FrameMain::OnCloseCheck(wxCommandEvent&) {
  EnableAll(m_closeCheck->GetValue(), {m_closeDistanceCtrl, m_closeLabels[0], m_closeLabels[1]});
}

void FrameMain::OnDistantCheck(wxCommandEvent&) {
  EnableAll(m_distantCheck->GetValue(), {m_distantDistanceCtrl, m_distantNbCtrl, m_distantLabels[0],
                                         m_distantLabels[1], m_distantLabels[2]});
}

void FrameMain::OnWordsCheck(wxCommandEvent&) {
  EnableAll(m_wordsCheck->GetValue(), {m_wordsListCtrl, m_wordsPartsListCtrl, m_wordsLetterMinCtrl,
                                       m_wordsLetterMaxCtrl, m_wordsLabels[0], m_wordsLabels[1],
                                       m_wordsLabels[2], m_wordsLabels[3], m_wordsLabels[4]});
}

void FrameMain::OnPhrasesCheck(wxCommandEvent&) {
  EnableAll(m_phrasesCheck->GetValue(), {m_phrasesListCtrl, m_phrasesLabel});
}
