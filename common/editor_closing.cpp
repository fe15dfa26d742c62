#include "editor_closing.h"

#include <wx/textctrl.h>

void EmptyEditorBeforeClosing(wxTextCtrl& editor) { editor.ChangeValue(wxEmptyString); }
