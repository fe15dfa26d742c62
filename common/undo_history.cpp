#include "undo_history.h"

#include <utility>

namespace {

bool IsOneCharacter(const EditStep& step) {
  return step.size() == 1 && step.front().length == 1 && step.front().text != "\n";
}

// Moves the last step of one stack onto the other and gives it.
EditStep MoveLast(std::vector<EditStep>& from, std::vector<EditStep>& to) {
  if (from.empty()) {
    return {};
  }
  to.push_back(std::move(from.back()));
  from.pop_back();
  return to.back();
}

}  // namespace

void UndoHistory::Add(EditStep step) {
  if (step.empty()) {
    return;
  }
  m_redo.clear();
  if (m_lastOpen && IsOneCharacter(step) && Merge(step)) {
    return;
  }
  m_lastOpen = IsOneCharacter(step);
  m_undo.push_back(std::move(step));
}

bool UndoHistory::Merge(const EditStep& step) {
  EditStep& last = m_undo.back();
  if (last.size() != 1) {
    return false;
  }
  TextEdit& run = last.front();
  const TextEdit& edit = step.front();
  if (run.inserted != edit.inserted) {
    return false;
  }
  if (edit.inserted && edit.position == run.position + run.length) {
    run.text += edit.text;  // typing on
  } else if (!edit.inserted && edit.position + 1 == run.position) {
    run.text = edit.text + run.text;  // Backspace
    run.position = edit.position;
  } else if (!edit.inserted && edit.position == run.position) {
    run.text += edit.text;  // Delete
  } else {
    return false;
  }
  run.length += 1;
  return true;
}

EditStep UndoHistory::TakeUndo() {
  m_lastOpen = false;
  return MoveLast(m_undo, m_redo);
}

EditStep UndoHistory::TakeRedo() {
  m_lastOpen = false;
  return MoveLast(m_redo, m_undo);
}

void UndoHistory::Clear() {
  m_undo.clear();
  m_redo.clear();
  m_lastOpen = false;
}
