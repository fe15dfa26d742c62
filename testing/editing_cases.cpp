// What a writer does in either edition's editor and fields, with real keys and mouse.
#include "editing_cases.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <wx/clipbrd.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "corpus.h"
#include "cp1252.h"
#include "gui_test.h"
#include "scratch_folder.h"

namespace {

using namespace std::chrono_literals;

// Two clicks closer than this would make a double click.
constexpr auto kDoubleClickTime = 600ms;
constexpr auto kNovelTimeout = std::chrono::seconds(60);

// A point inside the character at a position: `part` 0.25 is its left part, 0.75 its right.
wxPoint PointIn(const wxTextCtrl& control, long position, double part) {
  const wxPoint corner = control.PositionToCoords(position);
  const wxPoint next = control.PositionToCoords(position + 1);
  const int width = next.y == corner.y && next.x > corner.x ? next.x - corner.x : 4;
  return control.ClientToScreen(corner + wxPoint(static_cast<int>(width * part), 6));
}

// Puts a text on the clipboard, or on the primary selection that a middle click pastes.
void OfferText(const std::string& bytes, bool primary = false) {
  wxTheClipboard->UsePrimarySelection(primary);
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject(cp1252::FromBytes(bytes)));
  wxTheClipboard->Close();
  wxTheClipboard->UsePrimarySelection(false);
}

// Keys and clicks as a person gives them. With no window manager keys go to the window
// under the pointer, so keys are given with the pointer over the control.
class Hands {
 public:
  void Keys(wxWindow& over, int key, int modifiers = wxMOD_NONE) {
    PointAt(over.GetScreenRect().GetPosition() + wxPoint(10, 10));
    m_input.Char(key, modifiers);
    YieldFor(100ms);
  }
  void Type(wxWindow& over, const char* text) {
    PointAt(over.GetScreenRect().GetPosition() + wxPoint(10, 10));
    m_input.Text(text);
    YieldFor(100ms);
  }
  // A letter that a US keyboard lacks, from a key that a writer's keyboard has for it: a
  // spare key code of the display gives it for the time of the key press.
  void TypeLetter(wxWindow& over, wxUniChar letter) {
    PointAt(over.GetScreenRect().GetPosition() + wxPoint(10, 10));
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const int code = SpareKeyCode(display);
    if (code == 0) {
      XCloseDisplay(display);
      FAIL() << "the display has no spare key code";
    }
    // Latin-1 key symbols are their code points; the others are code points in their own range.
    const KeySym symbol =
        letter.GetValue() < 0x100 ? letter.GetValue() : 0x01000000 | letter.GetValue();
    KeySym symbols[] = {symbol, symbol};
    XChangeKeyboardMapping(display, code, 2, symbols, 1);
    XSync(display, False);
    YieldFor(100ms);
    XTestFakeKeyEvent(display, static_cast<unsigned>(code), True, CurrentTime);
    XTestFakeKeyEvent(display, static_cast<unsigned>(code), False, CurrentTime);
    XSync(display, False);
    YieldFor(100ms);
    KeySym none[] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display, code, 2, none, 1);
    XCloseDisplay(display);
    YieldFor(50ms);
  }
  void Click(const wxPoint& screenPoint, int button = wxMOUSE_BTN_LEFT) {
    WaitOutDoubleClick();
    PointAt(screenPoint);
    m_input.MouseClick(button);
    Clicked();
  }
  void ShiftClick(const wxPoint& screenPoint) {
    WaitOutDoubleClick();
    PointAt(screenPoint);
    m_input.KeyDown(WXK_SHIFT);
    m_input.MouseClick();
    m_input.KeyUp(WXK_SHIFT);
    Clicked();
  }
  void DoubleClick(const wxPoint& screenPoint) {
    WaitOutDoubleClick();
    PointAt(screenPoint);
    m_input.MouseDblClick();
    Clicked();
  }
  void Drag(const wxPoint& from, const wxPoint& to) {
    WaitOutDoubleClick();
    PointAt(from);
    m_input.MouseDown();
    YieldFor(100ms);
    // In steps, as a hand moves.
    for (int step = 1; step <= 5; ++step) {
      PointAt(from + (to - from) * step / 5);
    }
    // A dragged text drops where the hand last moved over: it rests on the target first.
    PointAt(to);
    m_input.MouseUp();
    Clicked();
  }

 private:
  static int SpareKeyCode(Display* display) {
    int low = 0;
    int high = 0;
    XDisplayKeycodes(display, &low, &high);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perCode);
    int spare = 0;
    for (int code = high; code >= low && spare == 0; --code) {
      const KeySym* symbols = map + (code - low) * perCode;
      if (std::all_of(symbols, symbols + perCode, [](KeySym s) { return s == NoSymbol; })) {
        spare = code;
      }
    }
    XFree(map);
    return spare;
  }
  void PointAt(const wxPoint& screenPoint) {
    m_input.MouseMove(screenPoint);
    YieldFor(50ms);
  }
  void WaitOutDoubleClick() {
    const auto wait = m_lastClick + kDoubleClickTime - std::chrono::steady_clock::now();
    if (wait > 0ms) {
      YieldFor(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
    }
  }
  void Clicked() {
    YieldFor(100ms);
    m_lastClick = std::chrono::steady_clock::now();
  }

  wxUIActionSimulator m_input;
  std::chrono::steady_clock::time_point m_lastClick{};
};

// Gives the editor a text as the program sets one and waits until it is laid out: hit tests
// go wrong before.
void SetEditorText(wxTextCtrl& editor, const std::string& text) {
  editor.ChangeValue(cp1252::FromBytes(text));
  editor.SetFocus();
  YieldFor(300ms);
}

std::string Text(wxTextCtrl& control) { return cp1252::ToBytes(control.GetValue()); }

// The text in quotes, its accented letters as escaped bytes.
std::string Shown(wxTextCtrl& control) { return testing::PrintToString(Text(control)); }

// The clipboard taken over, then let go: no program offers anything on it.
void EmptyTheClipboard() {
  OfferText("");
  wxTheClipboard->Clear();
}

std::string ClipboardText() {
  wxTextDataObject data;
  if (!wxTheClipboard->Open()) {
    return {};
  }
  wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  return cp1252::ToBytes(data.GetText());
}

std::pair<long, long> Selection(wxTextCtrl& control) {
  long from = 0;
  long to = 0;
  control.GetSelection(&from, &to);
  return {from, to};
}

bool Enabled(wxTextCtrl& control, int commandId) {
  wxUpdateUIEvent update(commandId);
  update.SetEventObject(&control);
  control.GetEventHandler()->ProcessEvent(update);
  return update.GetSetEnabled() && update.GetEnabled();
}

void Command(wxTextCtrl& control, int commandId) {
  wxCommandEvent command(wxEVT_MENU, commandId);
  command.SetEventObject(&control);
  control.GetEventHandler()->ProcessEvent(command);
}

// The first position where two long texts differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const auto [in, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (in == a.end() && a.size() == b.size()) {
    return "none";
  }
  return "at byte " + std::to_string(in - a.begin()) + " of " + std::to_string(a.size()) + " and " +
         std::to_string(b.size());
}

std::string WithCrLf(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') {
      result += '\r';
    }
    result += c;
  }
  return result;
}

}  // namespace

void EditingTest::SetUp() { m_window = GetParam().open(); }

// The toolkit keeps what the test offered until the clipboard is cleared, which it does not do
// at exit for the primary selection.
void EditingTest::TearDown() {
  m_window.reset();
  for (bool primary : {true, false}) {
    wxTheClipboard->UsePrimarySelection(primary);
    wxTheClipboard->Clear();
  }
}

TEST_P(EditingTest, TheKeyboardFocusStartsInTheEditor) {
  EXPECT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == &Editor(); }));
}

TEST_P(EditingTest, MouseSelectionStartingOnAWordSelectsAndMarksIt) {
  SetEditorText(Editor(), "alpha beta gamma\ndelta beta epsilon\nzeta");
  Hands hands;

  // A drag from inside "beta" to the second line.
  hands.Drag(PointIn(Editor(), 7, 0.25), PointIn(Editor(), 24, 0.25));
  EXPECT_TRUE(YieldUntil([this] { return Window().MarkedWord() == "beta"; }))
      << Window().MarkedWord();
  EXPECT_EQ(Selection(Editor()), std::make_pair(7L, 24L));

  hands.DoubleClick(PointIn(Editor(), 13, 0.25));
  EXPECT_TRUE(YieldUntil([this] { return Window().MarkedWord() == "gamma"; }));
  EXPECT_EQ(Selection(Editor()), std::make_pair(11L, 16L));

  hands.Click(PointIn(Editor(), 2, 0.25));
  hands.ShiftClick(PointIn(Editor(), 30, 0.25));
  EXPECT_EQ(Selection(Editor()), std::make_pair(2L, 30L));
}

// The right half of a word's last letter, whatever follows: a blank, a comma, a line end.
TEST_P(EditingTest, AClickOnTheRightHalfOfALetterIsMeantForThatLetter) {
  SetEditorText(Editor(), "alpha beta, gamma\ndelta");
  Hands hands;
  const struct {
    long lastLetter;
    const char* word;
  } cases[] = {{4, "alpha"}, {9, "beta"}, {16, "gamma"}};
  for (const auto& c : cases) {
    hands.Click(PointIn(Editor(), c.lastLetter, 0.75));
    EXPECT_TRUE(YieldUntil([&] { return Window().MarkedWord() == c.word; }))
        << c.word << " marked " << Window().MarkedWord();
  }
}

TEST_P(EditingTest, TheKeysUndoAndRedoTyping) {
  SetEditorText(Editor(), "one two");
  Editor().SetInsertionPointEnd();
  EXPECT_FALSE(Editor().CanUndo());
  Hands hands;
  hands.Type(Editor(), " three");
  ASSERT_TRUE(YieldUntil([this] { return Text(Editor()) == "one two three"; }));
  EXPECT_TRUE(Editor().CanUndo());

  const struct {
    int key;
    int modifiers;
    const char* text;
  } steps[] = {{'Z', wxMOD_CONTROL, "one two"},
               {'Y', wxMOD_CONTROL, "one two three"},
               {'Z', wxMOD_CONTROL, "one two"},
               {'Z', wxMOD_CONTROL | wxMOD_SHIFT, "one two three"}};
  for (const auto& step : steps) {
    hands.Keys(Editor(), step.key, step.modifiers);
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == step.text; }))
        << "expected \"" << step.text << "\", shows \"" << Text(Editor()) << "\"";
  }
  EXPECT_TRUE(Editor().CanUndo());
  EXPECT_FALSE(Editor().CanRedo());

  // A text the program sets starts afresh.
  Editor().ChangeValue("new");
  EXPECT_FALSE(Editor().CanUndo());
  EXPECT_FALSE(Editor().CanRedo());
}

// An accented letter is one character of the editor and two bytes of the toolkit's text: undo
// and redo take back and make again that one character, inside the text, and leave the caret
// beside it, where the writer's next key goes.
TEST_P(EditingTest, UndoAndRedoLeaveTheCaretBesideAnAccentedLetter) {
  Hands hands;
  const struct {
    const char* name;
    const char* before;
    long caret;
    std::function<void()> act;
    const char* after;
    long caretUndone;
    long caretRedone;
    const char* nextKeyRedone;  // "s" typed after the redo
  } cases[] = {
      {"typed", "caf bar", 3, [&] { hands.TypeLetter(Editor(), wxUniChar(0xE9)); }, "caf\xE9 bar",
       3, 4, "caf\xE9s bar"},
      {"erased", "caf\xE9 bar", 4, [&] { hands.Keys(Editor(), WXK_BACK); }, "caf bar", 4, 3,
       "cafs bar"},
  };
  for (const auto& c : cases) {
    SetEditorText(Editor(), c.before);
    Editor().SetInsertionPoint(c.caret);
    c.act();
    ASSERT_TRUE(YieldUntil([&] { return Text(Editor()) == c.after; }))
        << c.name << " shows " << Shown(Editor());
    hands.Keys(Editor(), 'Z', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == c.before; }))
        << c.name << ", undone, shows " << Shown(Editor());
    EXPECT_EQ(Editor().GetInsertionPoint(), c.caretUndone) << c.name << ", undone";
    hands.Keys(Editor(), 'Y', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == c.after; }))
        << c.name << ", redone, shows " << Shown(Editor());
    EXPECT_EQ(Editor().GetInsertionPoint(), c.caretRedone) << c.name << ", redone";
    hands.Type(Editor(), "s");
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == c.nextKeyRedone; }))
        << c.name << ", redone and typed on, shows " << Shown(Editor());
  }
}

// The texts the program puts in are no edits of the writer's, and CTRL+Z never brings back
// what was there before them: the example text, the top list, and whatever way the program
// sets, adds or removes a text in the editor, also when it sets the text already shown.
TEST_P(EditingTest, TheProgramsOwnTextsStartAFreshHistory) {
  Hands hands;
  const std::string example = Text(Editor());
  ASSERT_FALSE(example.empty());
  EXPECT_FALSE(Editor().CanUndo());
  hands.Keys(Editor(), 'Z', wxMOD_CONTROL);
  EXPECT_EQ(Text(Editor()), example);

  const struct {
    const char* name;
    std::function<void(wxTextCtrl&)> put;
    const char* after;
  } ways[] = {
      {"set as shown", [](wxTextCtrl& editor) { editor.ChangeValue("one two"); }, "one two"},
      {"appended", [](wxTextCtrl& editor) { editor.AppendText(" three"); }, "one two three"},
      {"removed", [](wxTextCtrl& editor) { editor.Remove(0, 4); }, "two"},
  };
  for (const auto& way : ways) {
    SetEditorText(Editor(), "one two");
    Editor().SetInsertionPointEnd();
    // The writer types and erases it, which leaves the text as the program set it.
    hands.Type(Editor(), "x");
    hands.Keys(Editor(), WXK_BACK);
    ASSERT_TRUE(YieldUntil([&] { return Text(Editor()) == "one two"; }));
    ASSERT_TRUE(Editor().CanUndo());
    way.put(Editor());
    EXPECT_EQ(Text(Editor()), way.after) << way.name;
    EXPECT_FALSE(Editor().CanUndo()) << way.name;
    EXPECT_FALSE(Editor().CanRedo()) << way.name;
  }

  SetEditorText(Editor(), "word word word other text");
  Window().Process();
  const std::string list = Text(Window().TopList());
  ASSERT_FALSE(list.empty());
  Window().TopList().SetFocus();
  Window().TopList().SetInsertionPointEnd();
  hands.Type(Window().TopList(), "x");
  hands.Keys(Window().TopList(), WXK_BACK);
  ASSERT_TRUE(YieldUntil([&] { return Text(Window().TopList()) == list; }));
  ASSERT_TRUE(Window().TopList().CanUndo());
  Window().Process();
  EXPECT_EQ(Text(Window().TopList()), list);
  EXPECT_FALSE(Window().TopList().CanUndo());
  EXPECT_FALSE(Window().TopList().CanRedo());
}

// Painting is the program's, not an edit: undoing a paste takes back the pasted text alone,
// and every other position keeps what the analysis and the click painted.
TEST_P(EditingTest, UndoTakesBackAPasteAndLeavesThePaintingElsewhere) {
  const std::string text = "word word word\nother text here word other text\n";
  SetEditorText(Editor(), text);
  Window().Process();
  Hands hands;
  hands.Click(PointIn(Editor(), 16, 0.25));
  ASSERT_TRUE(YieldUntil([this] { return Window().MarkedWord() == "other"; }));
  EXPECT_FALSE(Editor().CanUndo());
  const std::string painted = Window().ShownStyles();

  OfferText("pasted ");
  Editor().SetInsertionPoint(5);
  hands.Keys(Editor(), 'V', wxMOD_CONTROL);
  ASSERT_TRUE(YieldUntil([&] {
    return Text(Editor()) == "word pasted word word\n" + text.substr(15);
  })) << Text(Editor());
  EXPECT_TRUE(Editor().CanUndo());

  Editor().Undo();
  EXPECT_EQ(Text(Editor()), text);
  EXPECT_TRUE(Window().ShownStyles() == painted)
      << "first difference " << FirstDifference(Window().ShownStyles(), painted);
  EXPECT_TRUE(Editor().CanRedo());
}

TEST_P(EditingTest, DeleteAndSelectAllActAndEnableAsTheStandardCommands) {
  SetEditorText(Editor(), "");
  EXPECT_FALSE(Enabled(Editor(), wxID_SELECTALL));
  SetEditorText(Editor(), "some text");
  EXPECT_TRUE(Enabled(Editor(), wxID_SELECTALL));
  EXPECT_FALSE(Enabled(Editor(), wxID_CLEAR));

  Command(Editor(), wxID_SELECTALL);
  EXPECT_EQ(Selection(Editor()), std::make_pair(0L, 9L));
  EXPECT_TRUE(Enabled(Editor(), wxID_CLEAR));
  Command(Editor(), wxID_CLEAR);
  EXPECT_EQ(Text(Editor()), "");
  // Deleting is the user's edit.
  EXPECT_TRUE(Enabled(Editor(), wxID_UNDO));
  Command(Editor(), wxID_UNDO);
  EXPECT_EQ(Text(Editor()), "some text");
  EXPECT_TRUE(Enabled(Editor(), wxID_REDO));
}

TEST_P(EditingTest, EveryLineEndComesInAsOneLineFeed) {
  Hands hands;
  const struct {
    const char* offered;
    const char* kept;
  } cases[] = {
      {"one\r\ntwo\rthree\n\r\nfour", "one\ntwo\nthree\n\nfour"},
      {"last line\r", "last line\n"},  // the only CR is the last byte
  };
  for (const auto& c : cases) {
    SetEditorText(Editor(), "");
    OfferText(c.offered);
    hands.Keys(Editor(), 'V', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == c.kept; })) << Text(Editor());

    SetEditorText(Editor(), "");
    OfferText(c.offered, true);
    hands.Click(Editor().ClientToScreen(wxPoint(20, 10)), wxMOUSE_BTN_MIDDLE);
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == c.kept; })) << Text(Editor());
  }
}

// The whole of two novels, as a writer pastes them from a file with either line end.
TEST_P(EditingTest, ANovelPastedWithCrLfShowsAllItShowsWithLf) {
  for (const char* name : kNovelFiles) {
    const std::string novel = ReadPastedNovel(name);
    std::string results[2];
    std::string styles[2];
    for (int crlf = 0; crlf < 2; ++crlf) {
      SetEditorText(Editor(), "");
      OfferText(crlf ? WithCrLf(novel) : novel);
      Hands hands;
      hands.Keys(Editor(), 'V', wxMOD_CONTROL);
      ASSERT_TRUE(YieldUntil([&] { return Editor().GetLastPosition() > 0; }, kNovelTimeout));
      EXPECT_TRUE(Text(Editor()) == novel)
          << name << ", first difference " << FirstDifference(Text(Editor()), novel);
      results[crlf] = Window().Process();
      styles[crlf] = Window().ShownStyles();
    }
    EXPECT_TRUE(results[1] == results[0])
        << name << ", first difference " << FirstDifference(results[1], results[0]);
    EXPECT_TRUE(styles[1] == styles[0])
        << name << ", first difference " << FirstDifference(styles[1], styles[0]);
  }
}

// The writer replaces the welcome text by a novel with CTRL+A and CTRL+V: the caret stands at
// the novel's end, and the view shows it there, also once GTK has measured every line, so the
// next key typed lands where the writer sees it. The same when the writer deletes the novel
// and takes the delete back.
TEST_P(EditingTest, ANovelPastedOverTheWelcomeTextShowsTheCaretAtItsEnd) {
  const std::string novel = ReadPastedNovel("pride-and-prejudice.en.txt");
  OfferText(novel);
  Hands hands;
  const auto expectCaretShownAtTheEnd = [&](const char* after) {
    YieldFor(500ms);
    EXPECT_EQ(Editor().GetInsertionPoint(), Editor().GetLastPosition()) << after;
    const int caretTop = Editor().PositionToCoords(Editor().GetInsertionPoint()).y;
    EXPECT_GE(caretTop, 0) << after;
    EXPECT_LE(caretTop + Editor().GetCharHeight(), Editor().GetClientSize().y) << after;
  };
  hands.Keys(Editor(), 'A', wxMOD_CONTROL);
  hands.Keys(Editor(), 'V', wxMOD_CONTROL);
  ASSERT_TRUE(YieldUntil([&] { return Text(Editor()) == novel; }, kNovelTimeout));
  expectCaretShownAtTheEnd("the paste");

  hands.Keys(Editor(), 'A', wxMOD_CONTROL);
  hands.Keys(Editor(), WXK_DELETE);
  ASSERT_TRUE(YieldUntil([&] { return Text(Editor()).empty(); }, kNovelTimeout));
  hands.Keys(Editor(), 'Z', wxMOD_CONTROL);
  ASSERT_TRUE(YieldUntil([&] { return Text(Editor()) == novel; }, kNovelTimeout));
  expectCaretShownAtTheEnd("the undo of its delete");
}

// Whatever way a text comes into a two-character field, the part of its first line that fits
// goes in: a one-line field takes no line break.
TEST_P(EditingTest, ANumberFieldTakesThePartOfATextsFirstLineThatFits) {
  wxTextCtrl& field = Window().TwoCharacterField();
  Hands hands;
  enum Way { kTyped, kPasted, kMiddleClickPasted, kDroppedFromTheEditor };
  const struct {
    const char* before;
    bool selectAll;
    Way way;
    const char* offered;
    const char* after;
  } cases[] = {
      {"", false, kTyped, "123", "12"},
      {"", false, kPasted, "123456", "12"},
      {"3", false, kPasted, "123456", "31"},
      {"34", true, kPasted, "123456", "12"},
      {"", false, kMiddleClickPasted, "98765", "98"},
      {"", false, kPasted, "1\r\n34", "1"},
      {"", false, kPasted, "1\n34", "1"},
      {"5", false, kPasted, "\r\n34", "5"},
      {"56", true, kPasted, "\n34", ""},
      {"", false, kMiddleClickPasted, "7\r\n89", "7"},
      {"", false, kMiddleClickPasted, "7\n89", "7"},
      {"", false, kDroppedFromTheEditor, "4\n56", "4"},
  };
  for (const auto& c : cases) {
    if (c.way == kDroppedFromTheEditor) {
      SetEditorText(Editor(), c.offered);
      Editor().SelectAll();
    }
    field.ChangeValue(c.before);
    field.SetFocus();
    YieldFor(100ms);
    field.SetInsertionPointEnd();
    if (c.selectAll) {
      field.SelectAll();
    }
    const wxPoint fieldMiddle = field.GetScreenRect().GetPosition() + field.GetSize() / 2;
    switch (c.way) {
      case kTyped:
        hands.Type(field, c.offered);
        break;
      case kPasted:
        OfferText(c.offered);
        hands.Keys(field, 'V', wxMOD_CONTROL);
        break;
      case kMiddleClickPasted:
        OfferText(c.offered, true);
        hands.Click(fieldMiddle, wxMOUSE_BTN_MIDDLE);
        break;
      case kDroppedFromTheEditor:
        hands.Drag(PointIn(Editor(), 0, 0.5), fieldMiddle);
        break;
    }
    EXPECT_TRUE(YieldUntil([&] { return Text(field) == c.after; }, 2s))
        << testing::PrintToString(c.before) << " + " << testing::PrintToString(c.offered)
        << " shows " << Shown(field);
  }
}

// Whatever box or section holds it, a number field takes a text dropped on it.
TEST_P(EditingTest, EveryNumberFieldTakesADroppedText) {
  Hands hands;
  const std::vector<wxTextCtrl*> fields = Window().NumberFields();
  for (std::size_t k = 0; k < fields.size(); ++k) {
    wxTextCtrl& field = *fields[k];
    SetEditorText(Editor(), "7\n89");
    Editor().SelectAll();
    field.ChangeValue("");
    hands.Drag(PointIn(Editor(), 0, 0.5),
               field.GetScreenRect().GetPosition() + field.GetSize() / 2);
    EXPECT_TRUE(YieldUntil([&] { return Text(field) == "7"; }, 2s))
        << "field " << k << " shows " << Shown(field);
  }
}

// The list fields of both editions edit as the editor does, and each shows its lines as its
// list needs.

namespace {

// Scrolls the panel that holds a field, where one does, so that the field shows.
void ScrollIntoView(wxWindow& field) {
  for (wxWindow* parent = field.GetParent(); parent != nullptr; parent = parent->GetParent()) {
    if (auto* panel = dynamic_cast<wxScrolledWindow*>(parent)) {
      int unitX = 0;
      int unitY = 0;
      panel->GetScrollPixelsPerUnit(&unitX, &unitY);
      const wxPoint top =
          panel->CalcUnscrolledPosition(panel->ScreenToClient(field.GetScreenRect().GetPosition()));
      panel->Scroll(-1, unitY > 0 ? top.y / unitY : 0);
      YieldFor(100ms);
    }
  }
}

// Gives a list field a list as the program does, and the keyboard focus with the caret at
// the list's end.
void StartList(wxTextCtrl& field, const std::string& list) {
  ScrollIntoView(field);
  field.ChangeValue(cp1252::FromBytes(list));
  field.SetFocus();
  field.SetInsertionPointEnd();
  YieldFor(100ms);
}

// The list's first line, which ends at the position given, runs on out of sight to the right
// of the field.
bool FirstLineRunsPastItsWidth(const wxTextCtrl& field, long lineEnd) {
  const wxPoint end = field.PositionToCoords(lineEnd);
  return end.y == field.PositionToCoords(0).y && end.x >= field.GetClientSize().x;
}

std::vector<std::string> WordsOf(const std::string& list) {
  std::vector<std::string> words;
  std::string word;
  for (char c : list + ' ') {
    if (c != ' ' && c != '\n') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Opens the control's context menu with the right button and chooses an item by the key of
// its underlined letter.
void ChooseFromContextMenu(Hands& hands, wxTextCtrl& control, int key) {
  hands.Click(control.GetScreenRect().GetPosition() + wxPoint(10, 10), wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(YieldUntil([&] { return ShownContextMenuOf(control) != nullptr; }))
      << "no context menu";
  hands.Keys(control, key);
  if (!YieldUntil([&] { return ShownContextMenuOf(control) == nullptr; }, 2s)) {
    hands.Keys(control, WXK_ESCAPE);
    FAIL() << "the context menu has no item that the key " << static_cast<char>(key) << " chooses";
  }
}

}  // namespace

// A long line wraps in every list field but the phrase list, where it runs on to the right,
// and where the writer's sideways scroll stays as the writer left it, also with short lines in
// the middle of the view.
TEST_P(EditingTest, EveryListFieldWrapsItsLinesButThePhraseListScrollsSideways) {
  std::string line;
  for (int k = 0; k < 60; ++k) {
    line += "word" + std::to_string(k) + " ";
  }
  const std::string list = line + "\nab\ncd\nef\n" + line;
  const long firstLineEnd = static_cast<long>(line.size());
  const long shortLineEnd = firstLineEnd + 3;
  for (const ListField& l : Window().ListFields()) {
    StartList(*l.field, list);
    if (l.wraps) {
      EXPECT_TRUE(YieldUntil([&] { return WrapsWithinItsWidth(*l.field); })) << l.name;
    } else {
      EXPECT_TRUE(YieldUntil([&] { return FirstLineRunsPastItsWidth(*l.field, firstLineEnd); }))
          << l.name;
      l.field->SetInsertionPoint(0);
      wxUIActionSimulator().MouseMove(l.field->GetScreenRect().GetPosition() + wxPoint(20, 20));
      TurnWheelRight(5);
      EXPECT_TRUE(YieldUntil([&] { return l.field->PositionToCoords(shortLineEnd).x < 0; }))
          << l.name << " does not scroll sideways, or scrolls back";
    }
  }
}

TEST_P(EditingTest, EveryListFieldTakesEachPastedLineEndAsOneLineFeed) {
  Hands hands;
  for (const ListField& l : Window().ListFields()) {
    StartList(*l.field, "alpha beta");
    OfferText(" the\r\nand\rshe");
    hands.Keys(*l.field, 'V', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return Text(*l.field) == "alpha beta the\nand\nshe"; }))
        << l.name << " shows " << Shown(*l.field);
  }
}

// A list wiped by mistake comes back with CTRL+Z, and CTRL+Y wipes it again. The list the
// program gave the field is where the history starts.
TEST_P(EditingTest, UndoBringsBackAWipedListAndRedoWipesItAgain) {
  Hands hands;
  const struct {
    const char* name;
    std::function<void(wxTextCtrl&)> wipe;
    const char* after;
  } wipes[] = {
      {"select all and Delete",
       [&](wxTextCtrl& field) {
         hands.Keys(field, 'A', wxMOD_CONTROL);
         hands.Keys(field, WXK_DELETE);
       },
       ""},
      {"a paste over the whole list",
       [&](wxTextCtrl& field) {
         OfferText("x");
         hands.Keys(field, 'A', wxMOD_CONTROL);
         hands.Keys(field, 'V', wxMOD_CONTROL);
       },
       "x"},
  };
  const std::string list = "one two three\nfour five";
  for (const ListField& l : Window().ListFields()) {
    for (const auto& w : wipes) {
      StartList(*l.field, list);
      w.wipe(*l.field);
      ASSERT_TRUE(YieldUntil([&] { return Text(*l.field) == w.after; }))
          << l.name << ", " << w.name << ", shows " << Shown(*l.field);
      hands.Keys(*l.field, 'Z', wxMOD_CONTROL);
      EXPECT_TRUE(YieldUntil([&] { return Text(*l.field) == list; }))
          << l.name << ", " << w.name << ", undone, shows " << Shown(*l.field);
      EXPECT_FALSE(l.field->CanUndo()) << l.name << ", " << w.name;
      hands.Keys(*l.field, 'Y', wxMOD_CONTROL);
      EXPECT_TRUE(YieldUntil([&] { return Text(*l.field) == w.after; }))
          << l.name << ", " << w.name << ", redone, shows " << Shown(*l.field);
    }
  }
}

// The toolkit's own context menu of a list field, with Undo and Redo on top: each of its
// editing items acts as in the editor.
TEST_P(EditingTest, AListFieldsContextMenuSelectsAllDeletesUndoesAndRedoes) {
  Hands hands;
  const std::string list = "one two three";
  for (const ListField& l : Window().ListFields()) {
    StartList(*l.field, list);
    ASSERT_NO_FATAL_FAILURE(ChooseFromContextMenu(hands, *l.field, 'A'));  // Select _All
    EXPECT_EQ(Selection(*l.field), std::make_pair(0L, 13L)) << l.name;
    ASSERT_NO_FATAL_FAILURE(ChooseFromContextMenu(hands, *l.field, 'D'));  // _Delete
    EXPECT_TRUE(YieldUntil([&] { return Text(*l.field).empty(); })) << l.name;
    ASSERT_NO_FATAL_FAILURE(ChooseFromContextMenu(hands, *l.field, 'U'));  // _Undo
    EXPECT_TRUE(YieldUntil([&] { return Text(*l.field) == list; })) << l.name;
    ASSERT_NO_FATAL_FAILURE(ChooseFromContextMenu(hands, *l.field, 'R'));  // _Redo
    EXPECT_TRUE(YieldUntil([&] { return Text(*l.field).empty(); })) << l.name;
  }
}

// Words pasted at the end of a list, each on a line of its own, whatever the line ends, are
// all in the list the window shows after the next start.
TEST_P(EditingTest, WordsPastedOnLinesOfTheirOwnAreInTheListAfterARestart) {
  Hands hands;
  for (const ListField& l : Window().ListFields()) {
    if (l.saved) {
      ScrollIntoView(*l.field);
      l.field->SetFocus();
      l.field->SetInsertionPointEnd();
      OfferText(" the\r\nand\rshe");
      hands.Keys(*l.field, 'V', wxMOD_CONTROL);
      ASSERT_TRUE(YieldUntil([&] { return Text(*l.field).ends_with("she"); }))
          << l.name << " shows " << Shown(*l.field);
    }
  }

  Window().Restart();

  for (const ListField& l : Window().ListFields()) {
    if (l.saved) {
      const std::vector<std::string> words = WordsOf(Text(*l.field));
      ASSERT_GE(words.size(), 3u) << l.name;
      EXPECT_EQ(std::vector<std::string>(words.end() - 3, words.end()),
                (std::vector<std::string>{"the", "and", "she"}))
          << l.name << " shows " << Shown(*l.field);
    }
  }
}

// One CTRL+Z takes back the whole of what the writer did, and CTRL+Y makes it again.
TEST_P(EditingTest, OneUndoTakesBackWhatTheWriterDid) {
  Hands hands;
  auto selectSecondWord = [&](wxTextCtrl& editor) { hands.DoubleClick(PointIn(editor, 5, 0.25)); };
  // The writer's own text goes in place of a processed one, as the example text asks.
  auto selectProcessedText = [&](wxTextCtrl& editor) {
    Window().Process();
    editor.SetFocus();
    hands.Keys(editor, 'A', wxMOD_CONTROL);
  };
  const struct {
    const char* name;
    const char* before;
    std::function<void(wxTextCtrl&)> act;
    const char* after;
  } cases[] = {
      {"typing over a double-clicked word", "the old barn",
       [&](wxTextCtrl& editor) {
         selectSecondWord(editor);
         hands.Type(editor, "house");
       },
       "the house barn"},
      {"pasting over a double-clicked word", "the old barn",
       [&](wxTextCtrl& editor) {
         OfferText("red");
         selectSecondWord(editor);
         hands.Keys(editor, 'V', wxMOD_CONTROL);
       },
       "the red barn"},
      {"deleting a double-clicked word with Delete", "the old barn",
       [&](wxTextCtrl& editor) {
         selectSecondWord(editor);
         hands.Keys(editor, WXK_DELETE);
       },
       "the  barn"},
      {"deleting a double-clicked word with Backspace", "the old barn",
       [&](wxTextCtrl& editor) {
         selectSecondWord(editor);
         hands.Keys(editor, WXK_BACK);
       },
       "the  barn"},
      {"cutting a double-clicked word", "the old barn",
       [&](wxTextCtrl& editor) {
         selectSecondWord(editor);
         hands.Keys(editor, 'X', wxMOD_CONTROL);
       },
       "the  barn"},
      {"pasting over the whole text after a Process", "word word word other word",
       [&](wxTextCtrl& editor) {
         OfferText("my own");
         selectProcessedText(editor);
         hands.Keys(editor, 'V', wxMOD_CONTROL);
       },
       "my own"},
      {"typing over the whole text after a Process", "word word word other word",
       [&](wxTextCtrl& editor) {
         selectProcessedText(editor);
         hands.Type(editor, "mine");
       },
       "mine"},
      {"deleting the whole text after a Process", "word word word other word",
       [&](wxTextCtrl& editor) {
         selectProcessedText(editor);
         hands.Keys(editor, WXK_DELETE);
       },
       ""},
      {"dragging a double-clicked word elsewhere", "one two three four",
       [&](wxTextCtrl& editor) {
         selectSecondWord(editor);
         hands.Drag(PointIn(editor, 5, 0.5), PointIn(editor, 14, 0.1));
       },
       "one  three twofour"},
      // Inside the text, where taking back a character too many would show.
      {"typing accented letters", "caf bar",
       [&](wxTextCtrl& editor) {
         editor.SetInsertionPoint(3);
         hands.TypeLetter(editor, wxUniChar(0xE9));  // é
         hands.Type(editor, " ");
         hands.TypeLetter(editor, wxUniChar(0x153));  // œ
       },
       "caf\xE9 \x9C bar"},
  };
  for (const auto& c : cases) {
    SetEditorText(Editor(), c.before);
    c.act(Editor());
    ASSERT_TRUE(YieldUntil([&] { return Text(Editor()) == c.after; }))
        << c.name << " shows \"" << Text(Editor()) << "\"";
    hands.Keys(Editor(), 'Z', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == c.before; }))
        << c.name << ", undone, shows \"" << Text(Editor()) << "\"";
    EXPECT_FALSE(Editor().CanUndo()) << c.name;
    hands.Keys(Editor(), 'Y', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return Text(Editor()) == c.after; }))
        << c.name << ", redone, shows \"" << Text(Editor()) << "\"";
  }
}

// A cut leaves the selection on the clipboard; a paste with nothing on the clipboard leaves the
// selection in the text.
TEST_P(EditingTest, ACutKeepsTheTextAndAnEmptyPasteDeletesNothing) {
  Hands hands;
  SetEditorText(Editor(), "the old barn");
  Editor().SetSelection(4, 7);
  hands.Keys(Editor(), 'X', wxMOD_CONTROL);
  ASSERT_TRUE(YieldUntil([this] { return Text(Editor()) == "the  barn"; })) << Text(Editor());
  EXPECT_EQ(ClipboardText(), "old");

  SetEditorText(Editor(), "the old barn");
  EmptyTheClipboard();
  Editor().SetSelection(4, 7);
  hands.Keys(Editor(), 'V', wxMOD_CONTROL);
  // A paste after it: had the first taken the selection away, this one would be put in beside
  // it, and one undo would not bring "old" back.
  OfferText("red");
  hands.Keys(Editor(), 'V', wxMOD_CONTROL);
  ASSERT_TRUE(YieldUntil([this] { return Text(Editor()) == "the red barn"; })) << Text(Editor());
  hands.Keys(Editor(), 'Z', wxMOD_CONTROL);
  EXPECT_TRUE(YieldUntil([this] { return Text(Editor()) == "the old barn"; })) << Text(Editor());
  EXPECT_FALSE(Editor().CanUndo());
}
