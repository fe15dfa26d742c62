#include "character_limit.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

namespace {

// How many more characters fit once the selection, which typing replaces, is gone.
long RoomLeft(const wxTextCtrl* field, int limit) {
  long from = 0;
  long to = 0;
  field->GetSelection(&from, &to);
  return limit - (field->GetLastPosition() - (to - from));
}

// Keys that insert a character; shortcuts and control keys pass on to the field.
bool InsertsCharacter(const wxKeyEvent& event) {
  const wxChar key = event.GetUnicodeKey();
  return key != WXK_NONE && key >= ' ' && key != WXK_DELETE && !event.ControlDown() &&
         !event.AltDown();
}

wxString ClipboardText() {
  wxTextDataObject data;
  wxClipboardLocker locker;
  if (!locker || !wxTheClipboard->GetData(data)) return wxString();
  return data.GetText();
}

}  // namespace

void LimitTypedCharacters(wxTextCtrl* field, int limit) {
  field->Bind(wxEVT_CHAR, [field, limit](wxKeyEvent& event) {
    if (!InsertsCharacter(event) || RoomLeft(field, limit) > 0) event.Skip();
  });
  // A paste keeps what fits, as typing it would.
  field->Bind(wxEVT_TEXT_PASTE, [field, limit](wxClipboardTextEvent&) {
    const long room = RoomLeft(field, limit);
    if (room > 0) field->WriteText(ClipboardText().Left(static_cast<size_t>(room)));
  });
}
