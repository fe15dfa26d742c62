/*
 * Gives a wxTextCtrl's GTK buffer line feeds for every line break, and an undo history of the
 * user's edits, by watching four buffer signals. Inserts and deletes made inside a GTK user action
 * are recorded into m_step, which becomes one history step when the outermost action ends. Inserts
 * and deletes made outside a user action, such as a text the program sets, clear the history. Undo
 * and Redo replay a step with m_replaying set, so the replayed edits are neither recorded nor able
 * to clear the history.
 */
#include "text_buffer_edits.h"

#include <string>

#include "line_ends.h"
#include "text_buffer_signals.h"

namespace {

TextBufferEdits& EditsOf(gpointer data) { return *static_cast<TextBufferEdits*>(data); }

void OnBeginUserAction(GtkTextBuffer*, gpointer edits) { EditsOf(edits).BeginUserAction(); }

void OnEndUserAction(GtkTextBuffer*, gpointer edits) { EditsOf(edits).EndUserAction(); }

// Runs before the buffer inserts: a text with CR is put in again with line feeds instead,
// which comes back here without them.
void OnInsertText(GtkTextBuffer* buffer, GtkTextIter* location, gchar* text, gint length,
                  gpointer edits) {
  // GTK gives the length in bytes, so the copy is made by byte count.
  const std::string inserted(text, static_cast<std::size_t>(length));
  if (inserted.find('\r') != std::string::npos) {
    const std::string fixed = WithLineFeeds(inserted);
    // Stopping the emission keeps the default handler from inserting the CR text. The nested
    // insert runs these handlers again, now without CR, so the edit is recorded or the history is
    // forgotten only once.
    g_signal_stop_emission_by_name(buffer, "insert-text");
    gtk_text_buffer_insert(buffer, location, fixed.data(), static_cast<gint>(fixed.size()));
    return;
  }
  // A depth of zero means the program itself is setting text, and that starts a fresh history.
  // While replaying, ForgetHistory returns at once.
  if (!EditsOf(edits).Records()) {
    EditsOf(edits).ForgetHistory();
    return;
  }
  // The offset counts characters, as TextEdit::Length does, so the undo can delete exactly the
  // inserted span.
  EditsOf(edits).Record({true, gtk_text_iter_get_offset(location), inserted});
}

// Runs before the buffer deletes, while the text is still there to keep.
void OnDeleteRange(GtkTextBuffer* buffer, GtkTextIter* start, GtkTextIter* end, gpointer edits) {
  if (!EditsOf(edits).Records()) {
    EditsOf(edits).ForgetHistory();
    return;
  }
  // The text is read here, before the default handler removes it, because an undo must put it
  // back.
  gchar* text = gtk_text_buffer_get_text(buffer, start, end, TRUE);
  EditsOf(edits).Record({false, gtk_text_iter_get_offset(start), text});
  g_free(text);
}

}  // namespace

TextBufferEdits::TextBufferEdits(wxTextCtrl& control)
    : m_signals(std::make_unique<TextBufferSignals>(control, this)) {
  m_signals->Connect("begin-user-action", G_CALLBACK(OnBeginUserAction));
  m_signals->Connect("end-user-action", G_CALLBACK(OnEndUserAction));
  m_signals->Connect("insert-text", G_CALLBACK(OnInsertText));
  m_signals->Connect("delete-range", G_CALLBACK(OnDeleteRange));
}

TextBufferEdits::~TextBufferEdits() {
  if (m_keyDoneSource != 0) {
    g_source_remove(m_keyDoneSource);
  }
}

// Only one source is pending at a time. At high priority it fires as soon as GTK has finished
// handling the current key, and until then BeginUserAction deletes the selection.
void TextBufferEdits::DeleteSelectionInThisKeysAction() {
  if (m_keyDoneSource == 0) {
    // Ahead of every other idle call and event: GTK handles a key to its end at once.
    m_keyDoneSource = g_idle_add_full(
        G_PRIORITY_HIGH,
        [](gpointer edits) -> gboolean {
          // Cleared so that neither the destructor nor BeginUserAction removes a source that has
          // already ended.
          static_cast<TextBufferEdits*>(edits)->m_keyDoneSource = 0;
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
  }
}

void TextBufferEdits::BeginUserAction() {
  // Only the outermost action does this. The depth is already 1, so the deletion is recorded into
  // the same step as the typed letter.
  if (++m_userActionDepth == 1 && m_keyDoneSource != 0) {
    g_source_remove(m_keyDoneSource);
    m_keyDoneSource = 0;
    gtk_text_buffer_delete_selection(m_signals->Buffer(), FALSE, TRUE);
  }
}

void TextBufferEdits::EndUserAction() {
  // An unmatched end is ignored, and an inner end only lowers the depth.
  if (m_userActionDepth == 0 || --m_userActionDepth > 0) {
    return;
  }
  // Add ignores an empty step, so an action that made no edit leaves the history, and any redo, as
  // they were.
  m_history.Add(std::move(m_step));
  m_step.clear();
}

void TextBufferEdits::Record(TextEdit edit) { m_step.push_back(std::move(edit)); }

void TextBufferEdits::ForgetHistory() {
  if (m_replaying) {
    return;
  }
  m_history.Clear();
  m_step.clear();
}

long TextBufferEdits::Undo() { return Make(m_history.TakeUndo()); }

long TextBufferEdits::Redo() { return Make(m_history.TakeRedo()); }

// For example, undoing "-4:hou +4:old" deletes 3 characters at 4 (caret 4), then inserts "old" at
// 4, which leaves the caret at 7.
long TextBufferEdits::Make(const EditStep& edits) {
  if (edits.empty()) {
    return -1;
  }
  long caret = 0;
  m_replaying = true;
  for (const TextEdit& edit : edits) {
    if (edit.inserted) {
      Insert(edit.position, edit.text);
      caret = edit.position + edit.Length();
    } else {
      Delete(edit.position, edit.Length());
      caret = edit.position;
    }
  }
  m_replaying = false;
  return caret;
}

void TextBufferEdits::DeleteSelection() { ReplaceSelection(""); }

// The begin and end calls make the deletion and the insertion one user action, and so one step.
// FALSE skips GTK's editability checks.
void TextBufferEdits::ReplaceSelection(const char* text) {
  GtkTextBuffer* buffer = m_signals->Buffer();
  gtk_text_buffer_begin_user_action(buffer);
  gtk_text_buffer_delete_selection(buffer, FALSE, TRUE);
  gtk_text_buffer_insert_at_cursor(buffer, text, -1);
  gtk_text_buffer_end_user_action(buffer);
}

void TextBufferEdits::Insert(int position, const std::string& text) {
  GtkTextBuffer* buffer = m_signals->Buffer();
  GtkTextIter at;
  gtk_text_buffer_get_iter_at_offset(buffer, &at, position);
  gtk_text_buffer_insert(buffer, &at, text.data(), static_cast<gint>(text.size()));
}

void TextBufferEdits::Delete(int position, int length) {
  GtkTextBuffer* buffer = m_signals->Buffer();
  GtkTextIter from;
  GtkTextIter to;
  gtk_text_buffer_get_iter_at_offset(buffer, &from, position);
  gtk_text_buffer_get_iter_at_offset(buffer, &to, position + length);
  gtk_text_buffer_delete(buffer, &from, &to);
}
