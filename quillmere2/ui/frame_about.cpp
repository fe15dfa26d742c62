#include "frame_about.h"

#include <wx/font.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "close_on_escape.h"
#include "toolkit_values.h"
#include "window_placement.h"

namespace {
constexpr char kVersionText[] = "v2.029";
}  // namespace

// Kept at its own size rather than fitted to its contents; with no parent it centres on the
// screen, wherever the main window is.
FrameAbout::FrameAbout()
    : wxDialog(nullptr, wxID_ANY, UiText(65), wxPoint(50, 50), wxSize(350, 200),
               wxDEFAULT_DIALOG_STYLE, "dialog") {
  auto* column = new wxBoxSizer(wxVERTICAL);

  auto* label = new wxStaticText(this, wxID_ANY, wxString::Format(UiText(66), kVersionText),
                                 wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE, "staticText");
  label->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  column->Add(label, 0, wxEXPAND);

  const wxString site = UiText(67);
  auto* link = new wxHyperlinkCtrl(this, wxID_ANY, site, site, wxDefaultPosition, wxDefaultSize,
                                   wxHL_DEFAULT_STYLE, "hyperlink");
  wxFont linkFont = link->GetFont();
  linkFont.SetPointSize(10);
  link->SetFont(linkFont);
  column->Add(link, 0, wxEXPAND);

  SetSizer(column);
  Centre(wxBOTH);
  KeepCreatedPosition(*this);
  CloseOnEscape(*this);
}
