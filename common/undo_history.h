#pragma once

#include <string>
#include <vector>

// One change of a text: `text` inserted at, or deleted from, a character position.
// `length` counts characters, which may differ from the bytes of `text` (UTF-8).
struct TextEdit {
  bool inserted = true;
  int position = 0;
  int length = 0;
  std::string text;
};

// The edits of one user action (a typed run, a paste, a cut, a drop), in the order made.
using EditStep = std::vector<TextEdit>;

// The undo and redo stacks of an editor. Characters typed one after the other, and runs of
// Backspace or Delete, make one step, as in the original editor.
class UndoHistory {
 public:
  // A new user action: it clears the redo stack.
  void Add(EditStep step);
  // The step to take back: its edits must be reversed from last to first.
  EditStep TakeUndo();
  // The step to make again: its edits must be replayed in order.
  EditStep TakeRedo();
  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  void Clear();

 private:
  // Joins a one-character step to the previous one when it continues it.
  bool Merge(const EditStep& step);

  std::vector<EditStep> m_undo;
  std::vector<EditStep> m_redo;
  // The last step may still grow; any undo or redo closes it.
  bool m_lastOpen = false;
};
