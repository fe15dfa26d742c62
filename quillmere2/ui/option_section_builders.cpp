/*
 * Builds the parts of the option sections and the feature switches; each builder adds its control
 * to the given sizer and returns the pointer the caller keeps. AddOptionSection makes a bordered
 * panel whose vertical sizer holds a title row, a horizontal line and a content sizer inset by 3
 * pixels on each side. The title row is a check box or a coloured label, made bold, followed by a
 * help button. Callers then fill section.content with AddStaticText, AddNumberField and list
 * fields parented to section.panel. A title check box and every feature check box use their text
 * id as window id, so their events carry that id.
 */
#include "option_section_builders.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "art.h"
#include "native_style.h"
#include "number_field_filter.h"
#include "toolkit_values.h"

namespace {

wxWindow* AddSectionTitle(wxWindow* panel, wxBoxSizer* titleRow, int titleId, SectionTitle title,
                          wxCheckBox** titleCheck) {
  // Only the CheckBox kind writes *titleCheck. For a label it keeps the caller's value, which is
  // null in a fresh OptionSection.
  if (title == SectionTitle::CheckBox) {
    // Spacers on both sides keep the box centred; it stays unchecked until the options come.
    titleRow->AddStretchSpacer(1);
    *titleCheck = new wxCheckBox(panel, titleId, UiText(titleId), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE, wxDefaultValidator, "check");
    titleRow->Add(*titleCheck, 0, wxEXPAND);
    titleRow->AddStretchSpacer(1);
    return *titleCheck;
  }
  // The label fills the row up to the help button so its coloured band spans the section.
  auto* label = new wxStaticText(panel, wxID_ANY, UiText(titleId), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE, "staticText");
  titleRow->Add(label, 1, wxEXPAND);
  return label;
}

// The theme takes a new font only when the window first shows, after the first layout has
// sized the control for its old font; the control is sized for its bold text here.
void SetBoldFont(wxWindow* control) {
  const wxFont normal = control->GetFont();
  const wxFont bold = normal.Bold();
  int normalWidth = 0;
  int boldWidth = 0;
  control->GetTextExtent(control->GetLabel(), &normalWidth, nullptr, nullptr, nullptr, &normal);
  control->GetTextExtent(control->GetLabel(), &boldWidth, nullptr, nullptr, nullptr, &bold);
  // The best size is taken before the font changes, then widened by the bold text's extra width.
  // For example, a title measuring 100 pixels in the normal font and 112 in bold gets its best
  // width plus 12; the height stays the normal font's.
  const wxSize best = control->GetBestSize();
  control->SetFont(bold);
  control->SetMinSize(best + wxSize(boldWidth - normalWidth, 0));
}

void AddHelpButton(wxWindow* panel, wxSizer* titleRow, int helpId) {
  auto* button = new wxBitmapButton(panel, helpId, LoadArt("ICON_HELP"), wxDefaultPosition,
                                    wxSize(14, 14), wxBORDER_NONE, wxDefaultValidator, "button");
  // The second image serves both hover and pressed states, and the first one is shown at rest.
  const wxBitmap hover = LoadArt("ICON_HELP2");
  button->SetBitmapHover(hover);
  button->SetBitmapPressed(hover);
  titleRow->Add(button, 0);
}

}  // namespace

wxStaticText* AddStaticText(wxWindow* parent, wxSizer* sizer, int textId) {
  auto* label = new wxStaticText(parent, wxID_ANY, UiText(textId), wxDefaultPosition, wxDefaultSize,
                                 0, "staticText");
  // A vertical sizer has no vertical alignment to give, and the toolkit refuses the flag there.
  const auto* box = dynamic_cast<const wxBoxSizer*>(sizer);
  // A sizer that is not a box sizer, such as a grid, gets no alignment flag either.
  const bool inRow = box != nullptr && box->GetOrientation() == wxHORIZONTAL;
  sizer->Add(label, 0, inRow ? wxALIGN_CENTRE_VERTICAL : 0, 0);
  return label;
}

wxTextCtrl* AddNumberField(wxSizer* sizer, wxWindow* parent, int characters) {
  // Width is 8 pixels a character plus 8: a 2-character field is 24 pixels wide and a 5-character
  // one 48. MakeCompact below trims the theme's padding so the digits fit.
  auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition,
                               wxSize(8 * characters + 8, 17), 0, wxDefaultValidator, "text");
  LimitFieldLength(*field, characters);
  MakeCompact(field);
  sizer->Add(field, 0, 0, 0);
  return field;
}

wxCheckBox* AddCheckBox(wxWindow* parent, wxSizer* sizer, int textId, const wxColour& colour) {
  auto* box = new wxCheckBox(parent, textId, UiText(textId), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "check");
  box->SetValue(true);
  // Proportion 1 with wxEXPAND makes the boxes of one column share its height equally.
  sizer->Add(box, 1, wxEXPAND, 0);
  // An invalid colour, the default, keeps the theme's look and skips the check-mark fix, which
  // only matters on a coloured box.
  if (colour.IsOk()) {
    box->SetBackgroundColour(colour);
    KeepCheckMarkVisible(box);
  }
  return box;
}

OptionSection AddOptionSection(wxSizer* parentSizer, wxWindow* parent, int titleId, int helpId,
                               SectionTitle title, const wxColour& titleColour) {
  OptionSection section;
  section.panel =
      new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE, "panel");
  section.panel->SetBackgroundColour(ToColour(HighlightScheme::SectionBackground));
  parentSizer->Add(section.panel, 0, wxEXPAND, 0);

  auto* sectionSizer = new wxBoxSizer(wxVERTICAL);
  sectionSizer->SetMinSize(wxSize(210, 15));
  auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
  wxWindow* titleControl =
      AddSectionTitle(section.panel, titleRow, titleId, title, &section.titleCheck);
  if (titleColour.IsOk()) {
    titleControl->SetBackgroundColour(titleColour);
  }
  // Called before the first layout, so the bold minimum size is in place when the row is first
  // measured.
  SetBoldFont(titleControl);
  AddHelpButton(section.panel, titleRow, helpId);
  sectionSizer->Add(titleRow, 0, wxEXPAND);

  // Proportion 1 gives the line any height beyond the section's minimum, while the title and
  // content rows keep their own.
  sectionSizer->Add(new wxStaticLine(section.panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxLI_HORIZONTAL, "staticLine"),
                    1, wxEXPAND);
  sectionSizer->AddSpacer(2);

  section.content = new wxBoxSizer(wxVERTICAL);
  auto* contentRow = new wxBoxSizer(wxHORIZONTAL);
  contentRow->AddSpacer(3);
  contentRow->Add(section.content, 0, wxEXPAND);
  contentRow->AddSpacer(3);
  sectionSizer->Add(contentRow, 0, wxEXPAND);
  sectionSizer->AddSpacer(2);

  // section.content is already in this sizer's tree, so callers can still fill it after return.
  section.panel->SetSizer(sectionSizer);
  return section;
}
