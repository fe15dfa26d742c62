/*
 * Builds the About box: a centred release text above a link to the product page, stacked in a
 * vertical sizer and placed 150 pixels right of and 100 below the main window's corner. Once the
 * sizer is attached, the dialog is grown to fit its texts, held at that position and given closing
 * by Escape.
 */
#include "about_dialog.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "close_on_escape.h"
#include "cp1252.h"
#include "dialog_behaviour.h"
#include "dialog_font.h"
#include "main_window.h"
#include "web_addresses.h"
#include "window_placement.h"

namespace {

// The leading and trailing newlines leave an empty line above and below the release lines.
constexpr char kReleaseText[] =
    "\nQuillmere\nRelease 1.02\n\nA tool for writers that finds repeated words.\n";

}  // namespace

AboutDialog::AboutDialog(const MainWindow* mainWindow)
    : wxDialog(nullptr, wxID_ANY, cp1252::FromBytes("About ..."),
               mainWindow->GetPosition() + wxPoint(150, 100), wxSize(350, 170),
               wxDEFAULT_DIALOG_STYLE) {
  auto* release = new wxStaticText(this, wxID_ANY, cp1252::FromBytes(kReleaseText),
                                   wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
  auto* link = new wxHyperlinkCtrl(this, wxID_ANY, cp1252::FromBytes(kProductPageLabel),
                                   cp1252::FromBytes(kProductPageAddress));
  release->SetFont(MakeDialogFont());
  wxFont linkFont = link->GetFont();
  // Only the point size changes, so the link keeps the rest of its own font rather than taking the
  // dialog font.
  linkFont.SetPointSize(10);
  link->SetFont(linkFont);

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(release, 0, wxEXPAND, 0);
  sizer->Add(link, 0, wxEXPAND, 0);
  // The dialog keeps its own size rather than shrinking to the texts.
  SetSizer(sizer, true);
  // Growing must follow SetSizer, so that the best size is measured from both texts.
  GrowToFitContent(*this);
  KeepCreatedPosition(*this);
  CloseOnEscape(*this);
}
