#include "number_field_filter.h"

#include <cstring>

#include <gtk/gtk.h>
#include <wx/textctrl.h>

namespace {

// The program is writing a value; fields are written on the GUI thread only.
bool g_programWrites = false;

// The bytes of a text before its first line break: a one-line field takes that much of a
// pasted or dropped text, as a Windows edit control does.
gint FirstLineLength(const gchar* text, gint length) {
  const gchar* end = text;
  while (end != text + length && *end != '\r' && *end != '\n') {
    ++end;
  }
  return static_cast<gint>(end - text);
}

// Runs before the field inserts a text.
void OnFieldInsert(GtkEditable* field, gchar* text, gint length, gint* position, gpointer limit) {
  if (g_programWrites) {
    return;
  }
  if (length < 0) {
    length = static_cast<gint>(std::strlen(text));
  }
  gint kept = FirstLineLength(text, length);
  const glong room = GPOINTER_TO_INT(limit) - gtk_entry_get_text_length(GTK_ENTRY(field));
  if (g_utf8_strlen(text, kept) > room) {
    kept = room > 0 ? static_cast<gint>(g_utf8_offset_to_pointer(text, room) - text) : 0;
  }
  if (kept == length) {
    return;
  }
  g_signal_stop_emission_by_name(field, "insert-text");
  if (kept == 0) {
    return;
  }
  g_signal_handlers_block_by_func(field, reinterpret_cast<gpointer>(OnFieldInsert), limit);
  gtk_editable_insert_text(field, text, kept, position);
  g_signal_handlers_unblock_by_func(field, reinterpret_cast<gpointer>(OnFieldInsert), limit);
}

}  // namespace

void LimitFieldLength(wxTextCtrl& field, int limit) {
  g_signal_connect(field.GetHandle(), "insert-text", G_CALLBACK(OnFieldInsert),
                   GINT_TO_POINTER(limit));
}

void ShowFieldValue(wxTextCtrl& field, const wxString& value) {
  g_programWrites = true;
  field.SetValue(value);
  g_programWrites = false;
}
