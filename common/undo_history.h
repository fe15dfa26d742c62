#pragma once

#include <string>
#include <vector>

// One change of a text: `text` (UTF-8) inserted at, or deleted from, a character position.
struct TextEdit {
  bool inserted = true;
  int position = 0;
  std::string text;

  // The characters of `text`, which are fewer than its bytes when it holds accented letters.
  int Length() const;
};

// The edits of one user action (a typed run, a paste, a cut, a drop), in the order made.
using EditStep = std::vector<TextEdit>;

// The undo and redo stacks of an editor. Characters typed one after the other, and runs of
// Backspace or Delete, make one step, as in the original editor; so does a word typed over a
// selection, with the selection it replaced.
class UndoHistory {
 public:
  // A new user action: it clears the redo stack.
  void Add(EditStep step);
  // The edits that take the last step back, in the order to make them.
  EditStep TakeUndo();
  // The edits that make the last undone step again, in the order to make them.
  EditStep TakeRedo();
  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  void Clear();

 private:
  // Joins a one-character edit to the run that the last step ends with, when it continues it.
  bool Merge(const TextEdit& edit);

  std::vector<EditStep> m_undo;
  std::vector<EditStep> m_redo;
  // The last step ends with a run that may still grow; an undo closes it (and a redo can
  // only follow an undo).
  bool m_lastOpen = false;
};
