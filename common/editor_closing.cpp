#include "editor_closing.h"

#include <wx/textctrl.h>

#include "gtk_text_buffer_of.h"

void EmptyEditorBeforeClosing(wxTextCtrl& editor) {
#ifdef __WXGTK__
  // The toolkit's ChangeValue would first read the whole text out of GTK and convert it, to
  // compare it with the new one: after 20 MB most of a second and over 100 MB of memory, at
  // the very end. The buffer is emptied without reading it.
  GtkTextBuffer* buffer = GtkTextBufferOf(editor);
  // An empty buffer raises no change signal: the next change, a real one, would be ignored.
  if (gtk_text_buffer_get_char_count(buffer) == 0) {
    return;
  }
  // As with ChangeValue, the emptying raises no change event.
  editor.IgnoreNextTextUpdate();
  gtk_text_buffer_set_text(buffer, "", 0);
#else
  editor.ChangeValue(wxEmptyString);
#endif
}
