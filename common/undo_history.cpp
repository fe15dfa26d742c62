#include "undo_history.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool IsOneCharacter(const TextEdit& edit) { return edit.Length() == 1 && edit.text != "\n"; }

// A key that types, Backspace or Delete: one character, or one character typed over a
// selection, which GTK deletes first in the same user action.
bool IsOneKey(const EditStep& step) {
  if (step.size() == 1) {
    return IsOneCharacter(step.front());
  }
  return step.size() == 2 && !step.front().inserted && step.back().inserted &&
         step.back().position == step.front().position && IsOneCharacter(step.back());
}

TextEdit Inverse(TextEdit edit) {
  edit.inserted = !edit.inserted;
  return edit;
}

}  // namespace

int TextEdit::Length() const {
  // Every UTF-8 character has one byte that is not a continuation byte (10xxxxxx).
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void UndoHistory::Add(EditStep step) {
  if (step.empty()) {
    return;
  }
  m_redo.clear();
  if (m_lastOpen && step.size() == 1 && IsOneCharacter(step.front()) && Merge(step.front())) {
    return;
  }
  m_lastOpen = IsOneKey(step);
  m_undo.push_back(std::move(step));
}

bool UndoHistory::Merge(const TextEdit& edit) {
  TextEdit& run = m_undo.back().back();
  if (run.inserted != edit.inserted) {
    return false;
  }
  if (edit.inserted && edit.position == run.position + run.Length()) {
    run.text += edit.text;  // typing on
  } else if (!edit.inserted && edit.position + 1 == run.position) {
    run.text = edit.text + run.text;  // Backspace
    run.position = edit.position;
  } else if (!edit.inserted && edit.position == run.position) {
    run.text += edit.text;  // Delete
  } else {
    return false;
  }
  return true;
}

// A step is taken back from its last edit to its first, each edit inverted: every edit's
// position holds in the text as the edits before it left it.
EditStep UndoHistory::TakeUndo() {
  m_lastOpen = false;
  if (m_undo.empty()) {
    return {};
  }
  m_redo.push_back(std::move(m_undo.back()));
  m_undo.pop_back();
  EditStep edits;
  std::transform(m_redo.back().rbegin(), m_redo.back().rend(), std::back_inserter(edits), Inverse);
  return edits;
}

EditStep UndoHistory::TakeRedo() {
  if (m_redo.empty()) {
    return {};
  }
  m_undo.push_back(std::move(m_redo.back()));
  m_redo.pop_back();
  return m_undo.back();
}

void UndoHistory::Clear() {
  m_undo.clear();
  m_redo.clear();
  m_lastOpen = false;
}
