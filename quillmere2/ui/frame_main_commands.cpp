#include <algorithm>

#include <wx/msgdlg.h>

#include "cp1252.h"
#include "frame_main.h"
#include "process_text.h"
#include "quiet_repaint.h"
#include "text_ctrl_custom.h"
#include "toolkit_values.h"
#include "words.h"
#include "wx_progress_gauge.h"
#include "wx_text_surface.h"

// The three actions of the top row, also reached by F5, F6 and F7.

// The controls show the clamped values before the run, so what is painted is what is shown.
void FrameMain::OnProcess(wxCommandEvent&) {
  Configuration config = CollectConfiguration();
  ClampConfiguration(config);
  ApplyConfiguration(config);
  std::string topListText;
  ProcessText(config, *m_progressGauge, m_lastWord, *m_mainTextSurface, topListText);
  // The whole text at once, shown or hidden, and without a change event. (SetLabel would
  // leave a text control's text as it was on GTK.) GTK keeps the old marks when the new text
  // equals the old one, so the list is emptied first.
  m_topList->ChangeValue(wxString());
  m_topList->ChangeValue(cp1252::FromBytes(topListText));
}

// Only the editor's backgrounds: the selected word, the top list and its marks stay.
void FrameMain::OnClear(wxCommandEvent&) {
  QuietRepaint repaint(*m_mainTextSurface);
  m_mainTextSurface->PaintBackground(0, static_cast<int>(m_mainTextSurface->GetText().size()),
                                     HighlightScheme::White);
}

void FrameMain::OnStats(wxCommandEvent&) {
  const std::string text = m_mainTextSurface->GetText();
  const long newlines = std::count(text.begin(), text.end(), '\n');
  const long spaces = std::count(text.begin(), text.end(), ' ');
  const long withSpaces = static_cast<long>(text.size()) - newlines;
  const wxString message =
      wxString::Format(UiText(63), CountWords(text), static_cast<int>(withSpaces - spaces),
                       static_cast<int>(withSpaces));
  wxMessageDialog dialog(this, message, UiText(62), wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP);
  dialog.ShowModal();
}
