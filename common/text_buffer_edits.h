#pragma once

#include <glib.h>

#include <memory>

#include "undo_history.h"

class TextBufferSignals;
class wxTextCtrl;

// What the original platform's rich edit control does for itself and GTK's text buffer does
// not: every text that enters the control keeps one line feed per line break, and the user's
// edits (typing, paste, cut, delete, drag and drop: GTK's user actions) can be undone and
// redone. Painting is no edit and never enters the history; a text the program sets starts a
// fresh one.
class TextBufferEdits {
 public:
  explicit TextBufferEdits(wxTextCtrl& control);
  ~TextBufferEdits();
  TextBufferEdits(const TextBufferEdits&) = delete;
  TextBufferEdits& operator=(const TextBufferEdits&) = delete;

  bool CanUndo() const { return m_history.CanUndo(); }
  bool CanRedo() const { return m_history.CanRedo(); }
  // Each returns the position where the caret belongs afterwards, or -1 when there was
  // nothing to undo or redo.
  long Undo();
  long Redo();
  // The writer's deletion of the selection, one step of the history. GTK's own, for a key or
  // a command, first asks at every change of style in the selection whether the text there
  // may be edited, which after a run over a novel costs seconds; no text of the controls is
  // protected, so the selection goes at once.
  void DeleteSelection();
  // The selection replaced by a UTF-8 text, one step of the history, as a paste replaces it.
  void ReplaceSelection(const char* text);
  // The user action that GTK starts for the key being pressed, before it deletes the selection
  // to put the typed letter in its place, deletes the selection first, at once. A key that
  // starts no action (one that moves the focus, or an input method's that answers later)
  // leaves the next actions as GTK makes them.
  void DeleteSelectionInThisKeysAction();

  // Called by the buffer's signals.
  void BeginUserAction();
  void EndUserAction();
  void Record(TextEdit edit);
  // Whether an edit is worth reading for the history; the program's own texts are not.
  bool Records() const { return m_userActionDepth > 0 && !m_replaying; }
  void ForgetHistory();

 private:
  // Makes the edits of an undo or a redo and returns where the caret belongs after them.
  long Make(const EditStep& edits);
  void Insert(int position, const std::string& text);
  void Delete(int position, int length);

  std::unique_ptr<TextBufferSignals> m_signals;
  UndoHistory m_history;
  EditStep m_step;  // the user action under way
  int m_userActionDepth = 0;
  bool m_replaying = false;  // an undo or redo is changing the text
  // While it waits, the next user action deletes the selection first: the call, once the key
  // is handled, that ends the wait.
  guint m_keyDoneSource = 0;
};
