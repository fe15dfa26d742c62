/*
 * Builds the Help dialog: each of the three text blocks becomes a static text in the dialog font,
 * stacked top to bottom, and the dialog is placed 50 pixels right of and below the main window. It
 * is then grown to fit, held at its position and given closing by Escape.
 */
#include "help_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "close_on_escape.h"
#include "cp1252.h"
#include "dialog_behaviour.h"
#include "dialog_font.h"
#include "help_texts.h"
#include "main_window.h"
#include "window_placement.h"

HelpDialog::HelpDialog(const MainWindow* mainWindow)
    : wxDialog(nullptr, wxID_ANY, cp1252::FromBytes("Help"),
               mainWindow->GetPosition() + wxPoint(50, 50), wxSize(730, 690),
               wxDEFAULT_DIALOG_STYLE) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // The list's order is the order of the blocks on screen.
  for (const char* text : {kHelpText1, kHelpText2, kHelpText3}) {
    auto* block = new wxStaticText(this, wxID_ANY, cp1252::FromBytes(text));
    block->SetFont(MakeDialogFont());
    sizer->Add(block, 0, wxEXPAND, 0);
  }
  // The dialog keeps its own size rather than shrinking to the texts.
  SetSizer(sizer, true);
  // Growing must follow SetSizer, so that the best size covers all three blocks.
  GrowToFitContent(*this);
  KeepCreatedPosition(*this);
  CloseOnEscape(*this);
}
