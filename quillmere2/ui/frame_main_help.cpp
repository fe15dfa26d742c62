#include "frame_main.h"

// The help web page, the About dialog and the help message of each option section.

void FrameMain::OnHelp(wxCommandEvent&) {}

void FrameMain::OnAbout(wxCommandEvent&) {}

void FrameMain::OnSkipHelp(wxCommandEvent&) {}

void FrameMain::OnSameHelp(wxCommandEvent&) {}

void FrameMain::OnCloseHelp(wxCommandEvent&) {}

void FrameMain::OnDistantHelp(wxCommandEvent&) {}

void FrameMain::OnWordsHelp(wxCommandEvent&) {}

void FrameMain::OnPhrasesHelp(wxCommandEvent&) {}

void FrameMain::OnHiddenHelp(wxCommandEvent&) {}
