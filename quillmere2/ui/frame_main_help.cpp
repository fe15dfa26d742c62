#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "frame_about.h"
#include "frame_main.h"
#include "toolkit_values.h"

// The help web page, the About dialog and the help message of each option section.

// A browser that cannot be started is reported by the toolkit's own log.
void FrameMain::OnHelp(wxCommandEvent&) { wxLaunchDefaultBrowser(UiText(3), wxBROWSER_NEW_WINDOW); }

void FrameMain::OnAbout(wxCommandEvent&) {
  FrameAbout about;
  about.ShowModal();
}

// A section's help text id is its help button's id; its title's id is one less.
void FrameMain::ShowSectionHelp(int helpTextId, int titleTextId) {
  wxMessageBox(UiText(helpTextId), UiText(64) + UiText(titleTextId), wxICON_QUESTION);
}

void FrameMain::OnSkipHelp(wxCommandEvent&) { ShowSectionHelp(14, 13); }

void FrameMain::OnSameHelp(wxCommandEvent&) { ShowSectionHelp(22, 21); }

void FrameMain::OnCloseHelp(wxCommandEvent&) { ShowSectionHelp(28, 27); }

void FrameMain::OnDistantHelp(wxCommandEvent&) { ShowSectionHelp(33, 32); }

void FrameMain::OnWordsHelp(wxCommandEvent&) { ShowSectionHelp(39, 38); }

void FrameMain::OnPhrasesHelp(wxCommandEvent&) { ShowSectionHelp(50, 49); }

void FrameMain::OnHiddenHelp(wxCommandEvent&) { ShowSectionHelp(58, 57); }
