#include "frame_main.h"

// The three actions of the top row, also reached by F5, F6 and F7.

void FrameMain::OnProcess(wxCommandEvent&) {}

void FrameMain::OnClear(wxCommandEvent&) {}

void FrameMain::OnStats(wxCommandEvent&) {}
