#include "editor_closing.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "gtk_text_buffer_of.h"
#include "gui_test.h"

namespace {

// A rich editor that counts how often its whole text is read out of GTK: the toolkit's own
// ChangeValue reads it first, to compare it with the new one.
class CountingEditor : public wxTextCtrl {
 public:
  explicit CountingEditor(wxWindow* parent)
      : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                   wxTE_MULTILINE | wxTE_RICH2) {
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++changeEvents; });
  }

  mutable int reads = 0;
  int changeEvents = 0;

 protected:
  wxString DoGetValue() const override {
    ++reads;
    return wxTextCtrl::DoGetValue();
  }
};

class EditorClosing : public ::testing::Test {
 protected:
  EditorClosing() {
    m_frame = new wxFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxSize(400, 300));
    m_editor = new CountingEditor(m_frame);
    m_frame->Show();
    YieldUntil([this] { return m_frame->IsShownOnScreen(); });
  }
  ~EditorClosing() override { m_frame->Destroy(); }

  int CharactersInBuffer() { return gtk_text_buffer_get_char_count(GtkTextBufferOf(*m_editor)); }

  wxFrame* m_frame;
  CountingEditor* m_editor;
};

// A painted text goes without being read and without a change event, as the window closes.
TEST_F(EditorClosing, EmptiesAPaintedTextWithoutReadingIt) {
  m_editor->ChangeValue("a text that a run\nhas painted");
  m_editor->SetStyle(2, 6, wxTextAttr(wxNullColour, *wxYELLOW));
  m_editor->reads = 0;
  m_editor->changeEvents = 0;

  EmptyEditorBeforeClosing(*m_editor);

  EXPECT_EQ(CharactersInBuffer(), 0);
  EXPECT_EQ(m_editor->reads, 0);
  EXPECT_EQ(m_editor->changeEvents, 0);
}

// An editor that is empty already stays so, and the next change of its text is reported as
// usual: the emptying leaves nothing behind that would swallow it.
TEST_F(EditorClosing, LeavesAnEmptyEditorAsItWas) {
  EmptyEditorBeforeClosing(*m_editor);
  EXPECT_EQ(CharactersInBuffer(), 0);
  EXPECT_EQ(m_editor->changeEvents, 0);

  // As typing puts it in.
  gtk_text_buffer_insert_interactive_at_cursor(GtkTextBufferOf(*m_editor), "typed", -1, TRUE);

  EXPECT_EQ(m_editor->changeEvents, 1);
}

}  // namespace
