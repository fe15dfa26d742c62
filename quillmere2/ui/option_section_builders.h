#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxBoxSizer;
class wxCheckBox;
class wxPanel;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// Small builders of the settings panel and the feature switches; each adds one control
// (or one framed section) to a sizer and returns what the window keeps of it.

// A label of an interface text, vertically centred beside the fields of its row.
wxStaticText* AddStaticText(wxWindow* parent, wxSizer* sizer, int textId);

// A one-line field for a number of at most `characters` characters, 8 pixels a character.
wxTextCtrl* AddNumberField(wxSizer* sizer, wxWindow* parent, int characters);

// A check box, checked at creation, whose window id is its text id; `colour` when valid.
wxCheckBox* AddCheckBox(wxWindow* parent, wxSizer* sizer, int textId,
                        const wxColour& colour = wxNullColour);

enum class SectionTitle { CheckBox, Label };

struct OptionSection {
  wxPanel* panel = nullptr;
  wxBoxSizer* content = nullptr;     // receives the section's fields, parented to `panel`
  wxCheckBox* titleCheck = nullptr;  // only when the title is a check box
};

// A framed section: a bold centred title (a check box or a label on `titleColour`), the
// help button at the right end of the title row, a line, then the content sizer.
OptionSection AddOptionSection(wxSizer* parentSizer, wxWindow* parent, int titleId, int helpId,
                               SectionTitle title, const wxColour& titleColour = wxNullColour);
