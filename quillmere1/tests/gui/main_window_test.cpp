/*
 * Checks the main window on its own. It covers the parameter file that the window loads and writes
 * in the working directory, the defaults, title, menus and icon, the size limit, the typing limits
 * of the fields, and the check box that enables the same-beginning fields. It also covers donating
 * and the editor's context menu. Tests write a file with WriteBytes before opening the window and
 * read it back with ReadBytes after closing. Several drive real mouse and key input through the
 * toolkit's simulator and wait with YieldUntil, because the window system answers asynchronously.
 * GTK calls read what the toolkit does not expose, such as the context menu's items.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "cp1252.h"
#include "example_text.h"
#include "main_window_fixture.h"
#include "shown_style.h"
#include "stand_in_browser.h"
#include "web_addresses.h"
#include "window_ids.h"

namespace {

// The exact bytes written when no complete file exists: CRLF line ends, comment headings, and no
// line break after the last value. The saver must reproduce this text byte for byte.
constexpr char kDefaultFile[] =
    "\r\n# QUILLMERE PARAMETERS\r\n#\r\n\r\n# Words to process :\r\n"
    "Minimum number of letters = 4\r\nWords to forget = your yours ours them their\r\n"
    "\r\n# intermediate repetitions :\r\nNumber (intermediate repetitions) = 6\r\n"
    "Distance (intermediate repetitions) in letters = 1500\r\n\r\n# Small repetitions :\r\n"
    "Distance (small repetition) in letters = 100\r\n\r\n# Similar words :\r\n"
    "activate fonctionnality = 1\r\nNumber of letters of word beggining = 4\r\n"
    "Percentage of word beginning = 50";

// Builds a complete file with LF line ends and values that differ from the defaults (7, 2000, 50,
// 3 and 60), so that a load can be told apart from a fall-back to the defaults.
std::string ParameterFile(int minLetters, const std::string& wordsToForget,
                          int sameBeginningActive) {
  return "Minimum number of letters = " + std::to_string(minLetters) +
         "\nWords to forget = " + wordsToForget +
         "\nNumber (intermediate repetitions) = 7\n"
         "Distance (intermediate repetitions) in letters = 2000\n"
         "Distance (small repetition) in letters = 50\n"
         "activate fonctionnality = " +
         std::to_string(sameBeginningActive) +
         "\nNumber of letters of word beggining = 3\nPercentage of word beginning = 60\n";
}

// Reads a field's text back as CP-1252 bytes, the form in which the file holds it.
std::string Bytes(const wxTextCtrl& field) { return cp1252::ToBytes(field.GetValue()); }

// Gives count distinct words separated by single blanks: a count of 3 gives "word0 word1 word2". A
// count below 1 still gives "word0".
std::string WordsToForget(int count) {
  std::string words = "word0";
  for (int i = 1; i < count; ++i) {
    words += " word" + std::to_string(i);
  }
  return words;
}

// Records what the toolkit logs, to tell whether a box would have popped up.
class RecordingLog : public wxLog {
 public:
  // Every message logged while this target is active, in order; the donate test expects it to stay
  // empty.
  std::vector<wxString> messages;

 protected:
  // The level and the record information are ignored, so a message of any level counts.
  void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override {
    messages.push_back(msg);
  }
};

// Each item of a menu as "label" or "(label)" when greyed; separators as "-".
std::vector<std::string> MenuItems(GtkWidget* menu) {
  std::vector<std::string> items;
  // Reads the children of the GTK menu directly. The returned list is freed at the end, but not
  // the widgets it points to.
  GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
  for (GList* child = children; child != nullptr; child = child->next) {
    GtkWidget* item = GTK_WIDGET(child->data);
    if (GTK_IS_SEPARATOR_MENU_ITEM(item)) {
      items.push_back("-");
      continue;
    }
    // An item without a label is kept with an empty label, so the positions of the later items do
    // not shift.
    const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
    const std::string text = label != nullptr ? label : "";
    items.push_back(gtk_widget_get_sensitive(item) ? text : "(" + text + ")");
  }
  g_list_free(children);
  return items;
}

}  // namespace

TEST_F(MainWindowTest, FirstStartShowsTheDefaultsAndWritesThemBeforeTheWindowShows) {
  MainWindow& window = OpenWindow();

  // The window is opened but not shown, so the file must already be written when the constructor
  // returns.
  EXPECT_FALSE(window.IsShown());
  EXPECT_EQ(ReadBytes("Quillmere.txt"), kDefaultFile);
  EXPECT_EQ(Bytes(MinLettersField()), "4");
  EXPECT_EQ(Bytes(IntermediateNumberField()), "6");
  EXPECT_EQ(Bytes(IntermediateDistanceField()), "1500");
  EXPECT_EQ(Bytes(SmallDistanceField()), "100");
  EXPECT_EQ(Bytes(ForgetListField()), "your yours ours them their");
  EXPECT_TRUE(SameBeginningCheckBox().GetValue());
  EXPECT_EQ(Bytes(SameBeginningLettersField()), "4");
  EXPECT_EQ(Bytes(SameBeginningPercentField()), "50");
  EXPECT_TRUE(SameBeginningLettersField().IsEnabled());
}

TEST_F(MainWindowTest, StartsWithTheExampleTextInTheNeutralStyleAndEmptyColumns) {
  OpenWindow();

  EXPECT_EQ(cp1252::ToBytes(Editor().GetValue()), kExampleText);
  const TextStyle neutral{{100, 100, 100}, {255, 255, 255}, 8, false, false, false};
  // Checks the first character, one in the middle, and the last one.
  for (long position : {0L, 150L, Editor().GetLastPosition() - 1}) {
    EXPECT_EQ(ShownStyle(Editor(), position), neutral) << position;
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Column(k).GetValue().empty()) << k;
  }
}

TEST_F(MainWindowTest, LoadsTheFileWithoutRewritingIt) {
  const std::string file = ParameterFile(5, "alpha beta", 0);
  WriteBytes("Quillmere.txt", file);

  OpenWindow();

  // A complete file with LF line ends is left as it was, not rewritten with CRLF.
  EXPECT_EQ(ReadBytes("Quillmere.txt"), file);
  EXPECT_EQ(Bytes(MinLettersField()), "5");
  EXPECT_EQ(Bytes(ForgetListField()), "alpha beta");
  EXPECT_EQ(Bytes(IntermediateNumberField()), "7");
  EXPECT_EQ(Bytes(SameBeginningPercentField()), "60");
  EXPECT_FALSE(SameBeginningCheckBox().GetValue());
  // With the box unchecked in the file, both labels and both fields start disabled.
  EXPECT_FALSE(SameBeginningLettersLabel().IsEnabled());
  EXPECT_FALSE(SameBeginningPercentLabel().IsEnabled());
  EXPECT_FALSE(SameBeginningLettersField().IsEnabled());
  EXPECT_FALSE(SameBeginningPercentField().IsEnabled());
}

// The list wraps in its narrow field, whose scroll bar then has to fit two lines.
TEST_F(MainWindowTest, AListOfWordsToForgetWrapsWithoutAToolkitWarning) {
  // 300 words come to 2,289 characters, far more than one line of the field.
  const std::string words = WordsToForget(300);
  WriteBytes("Quillmere.txt", ParameterFile(4, words, 0));
  // Captures standard error, where GTK prints its warnings and where the test main sends the
  // toolkit's log.
  StandardErrorCapture errors;

  OpenShownWindow();

  const wxTextCtrl& field = ForgetListField();
  EXPECT_EQ(Bytes(field), words);
  EXPECT_TRUE(WrapsWithinItsWidth(field));
  EXPECT_EQ(errors.Text(), "");
}

// Typed on more lines than the field shows, the list brings up the field's vertical scroll bar.
TEST_F(MainWindowTest, AListOfWordsToForgetOnManyLinesScrollsWithoutAToolkitWarning) {
  StandardErrorCapture errors;
  OpenShownWindow();
  wxTextCtrl& field = ForgetListField();
  field.SetFocus();
  field.SetInsertionPointEnd();
  wxUIActionSimulator input;
  input.MouseMove(field.GetScreenRect().GetPosition() + wxPoint(10, 10));
  for (const char* word : {"alpha", "beta", "gamma", "delta"}) {
    // Each word comes after a line break, so the list ends up on five lines.
    input.Char(WXK_RETURN);
    input.Text(word);
  }
  // The default list is 26 characters long, so more than 30 shows that typed input has begun to
  // arrive. The pause that follows lets the rest arrive and the layout settle.
  ASSERT_TRUE(YieldUntil([&] { return Bytes(field).size() > 30; })) << Bytes(field);
  YieldFor(std::chrono::milliseconds(300));

  EXPECT_EQ(Bytes(field), "your yours ours them their\nalpha\nbeta\ngamma\ndelta");
  // The lines times their height must exceed the client height; otherwise no scroll bar would be
  // needed and the test would prove nothing.
  EXPECT_GT(field.GetNumberOfLines() * field.GetCharHeight(), field.GetClientSize().y)
      << "the list fits the field: no scroll bar to show";
  EXPECT_EQ(errors.Text(), "");
}

// 100,000 words are shown in paragraphs that GTK wraps quickly; the whole list still counts
// and goes back to the file unchanged.
TEST_F(MainWindowTest, AHundredThousandWordsToForgetWrapAndAreSavedWhole) {
  const std::string words = WordsToForget(100000);
  WriteBytes("Quillmere.txt", ParameterFile(4, words, 0));

  OpenShownWindow();
  EXPECT_TRUE(WrapsWithinItsWidth(ForgetListField()));
  CloseWindow();

  // The whole list must come back on its single line of the saved file, between CRLFs.
  EXPECT_NE(ReadBytes("Quillmere.txt").find("\r\nWords to forget = " + words + "\r\n"),
            std::string::npos);
}

TEST_F(MainWindowTest, AnIncompleteFileGivesTheDefaultsAndIsRewritten) {
  std::string file = ParameterFile(5, "alpha beta", 0);
  // Cutting off the last key makes the file incomplete. The window then falls back to every
  // default and writes the default file over the old one.
  file.erase(file.find("Percentage"));
  WriteBytes("Quillmere.txt", file);

  OpenWindow();

  EXPECT_EQ(ReadBytes("Quillmere.txt"), kDefaultFile);
  EXPECT_EQ(Bytes(MinLettersField()), "4");
  EXPECT_TRUE(SameBeginningCheckBox().GetValue());
}

// The list's line break parts two words, as a blank does, on the list's one line of the file.
TEST_F(MainWindowTest, QuitSavesTheFieldsAsTypedWithoutClamping) {
  OpenWindow();
  MinLettersField().ChangeValue("");
  IntermediateDistanceField().ChangeValue("12abc");
  SmallDistanceField().ChangeValue(" -7");
  IntermediateNumberField().ChangeValue("99");
  SameBeginningPercentField().ChangeValue("x5");
  ForgetListField().ChangeValue(cp1252::FromBytes("caf\xE9 th\xE9\nnext"));
  SameBeginningCheckBox().SetValue(false);

  wxCommandEvent quit(wxEVT_MENU, ID_FILE_QUIT);
  Window().GetEventHandler()->ProcessEvent(quit);
  ASSERT_TRUE(YieldUntil([] { return wxTopLevelWindows.empty(); }));

  // Empty and non-numeric text is saved as 0, and a leading number is kept: "12abc" gives 12, "
  // -7" gives -7 and "x5" gives 0. The é bytes stay single bytes, the line break in the list
  // becomes a blank, and the unchecked box gives 0.
  EXPECT_EQ(ReadBytes("Quillmere.txt"),
            "\r\n# QUILLMERE PARAMETERS\r\n#\r\n\r\n# Words to process :\r\n"
            "Minimum number of letters = 0\r\nWords to forget = caf\xE9 th\xE9 next\r\n"
            "\r\n# intermediate repetitions :\r\nNumber (intermediate repetitions) = 99\r\n"
            "Distance (intermediate repetitions) in letters = 12\r\n\r\n"
            "# Small repetitions :\r\nDistance (small repetition) in letters = -7\r\n\r\n"
            "# Similar words :\r\nactivate fonctionnality = 0\r\n"
            "Number of letters of word beggining = 4\r\nPercentage of word beginning = 0");
}

// A close that takes long (a very long text) must not hold back the parameters: they are
// written when the close is asked for, once, before the window is taken down.
TEST_F(MainWindowTest, AskingToCloseSavesTheFieldsAtOnceAndOnlyOnce) {
  OpenShownWindow();
  MinLettersField().ChangeValue("7");
  wxWeakRef<MainWindow> window(&Window());

  // A close that is not forced: the weak reference still holds right afterwards, so the file is
  // read while the window is still alive.
  window->Close();

  ASSERT_TRUE(window);
  EXPECT_NE(ReadBytes("Quillmere.txt").find("Minimum number of letters = 7\r\n"),
            std::string::npos);
  // The removed file must not come back while the window is taken down, which shows the save is
  // not repeated.
  std::filesystem::remove("Quillmere.txt");
  ASSERT_TRUE(YieldUntil([&] { return !window; }));
  EXPECT_FALSE(std::filesystem::exists("Quillmere.txt"));
}

// The close box after a Process: the painted text is out of the editor by the time the window
// goes, so that GTK neither finishes laying out a long text nor takes its styles off it.
TEST_F(MainWindowTest, ClosingAfterAProcessEmptiesTheEditorBeforeTheWindowGoes) {
  OpenShownWindow();
  Editor().ChangeValue("The cat saw the cat and the other cat.");
  PressProcess();
  // The reference is taken before the close so that the editor can still be read after Close
  // returns.
  const EditorTextCtrl& editor = Editor();
  wxWeakRef<MainWindow> window(&Window());

  window->Close();

  ASSERT_TRUE(window);
  // Right after Close returns, and before the window is destroyed, the editor must already be
  // empty.
  EXPECT_TRUE(editor.IsEmpty());
  ASSERT_TRUE(YieldUntil([&] { return !window; }));
}

TEST_F(MainWindowTest, TheWindowHasItsTitleMenusIconAndMinimumSize) {
  MainWindow& window = OpenWindow();

  EXPECT_EQ(window.GetTitle(), "Quillmere");
  // The minimum width equals the width the fixture opens the window with; only the height may
  // shrink, down to 300.
  EXPECT_EQ(window.GetMinSize(), wxSize(765, 300));
  ASSERT_TRUE(window.GetIcon().IsOk());
  EXPECT_EQ(window.GetIcon().GetWidth(), 32);
  EXPECT_EQ(window.GetIcon().GetHeight(), 32);

  const wxMenuBar* menuBar = window.GetMenuBar();
  ASSERT_EQ(menuBar->GetMenuCount(), 2u);
  EXPECT_EQ(menuBar->GetMenuLabel(0), "&File");
  EXPECT_EQ(menuBar->GetMenuLabel(1), "&Help");
  const std::vector<std::pair<int, wxString>> fileItems = {{ID_FILE_QUIT, "&Quit"}};
  const std::vector<std::pair<int, wxString>> helpItems = {
      {ID_SHOW_HELP, "Help"}, {ID_DONATE, "&Donate"}, {ID_SHOW_ABOUT, "&About..."}};
  // Both menus are checked item by item, by id and by label with its mnemonic.
  for (auto [menu, expected] : {std::pair{0, fileItems}, std::pair{1, helpItems}}) {
    const wxMenuItemList& items = menuBar->GetMenu(static_cast<std::size_t>(menu))->GetMenuItems();
    ASSERT_EQ(items.size(), expected.size());
    std::size_t i = 0;
    for (const wxMenuItem* item : items) {
      EXPECT_EQ(item->GetId(), expected[i].first);
      EXPECT_EQ(item->GetItemLabel(), expected[i].second);
      ++i;
    }
  }
}

TEST_F(MainWindowTest, TheWindowCannotShrinkBelowItsMinimumSize) {
  MainWindow& window = OpenShownWindow();

  // Asks for 400 by 200, smaller than the minimum; the window must stay at least 765 by 300.
  window.SetSize(400, 200);
  YieldFor(std::chrono::milliseconds(100));

  EXPECT_GE(window.GetSize().GetWidth(), 765);
  EXPECT_GE(window.GetSize().GetHeight(), 300);
}

TEST_F(MainWindowTest, TheCheckBoxEnablesTheSameBeginningFieldsWhenClicked) {
  WriteBytes("Quillmere.txt", ParameterFile(4, "", 0));
  OpenShownWindow();
  wxUIActionSimulator input;
  wxCheckBox& checkBox = SameBeginningCheckBox();
  const auto fieldsEnabled = [this] {
    return SameBeginningLettersLabel().IsEnabled() && SameBeginningPercentLabel().IsEnabled() &&
           SameBeginningLettersField().IsEnabled() && SameBeginningPercentField().IsEnabled();
  };
  const auto fieldsDisabled = [this] {
    return !SameBeginningLettersLabel().IsEnabled() && !SameBeginningPercentLabel().IsEnabled() &&
           !SameBeginningLettersField().IsEnabled() && !SameBeginningPercentField().IsEnabled();
  };
  ASSERT_TRUE(fieldsDisabled());

  // The click lands 8 pixels in from the left edge, at half the check box's height.
  input.MouseMove(checkBox.ClientToScreen(wxPoint(8, checkBox.GetSize().GetHeight() / 2)));
  input.MouseClick();
  EXPECT_TRUE(YieldUntil([&] { return checkBox.GetValue(); }));
  EXPECT_TRUE(YieldUntil(fieldsEnabled));

  YieldFor(std::chrono::milliseconds(600));  // two quick clicks would make a double click
  // The pointer has not moved, so this second click toggles the same box back.
  input.MouseClick();
  EXPECT_TRUE(YieldUntil([&] { return !checkBox.GetValue(); }));
  EXPECT_TRUE(YieldUntil(fieldsDisabled));
}

TEST_F(MainWindowTest, TypingIsLimitedInTheNumberFieldsOnly) {
  OpenShownWindow();
  struct Case {
    const char* name;
    wxTextCtrl& field;
    std::size_t maxLength;
  };
  // Nine digits are typed into each field, and each field must keep exactly its limit. The list of
  // words to forget takes all nine, showing it has no limit short of that.
  const Case cases[] = {
      {"minimum letters", MinLettersField(), 2},
      {"intermediate number", IntermediateNumberField(), 2},
      {"intermediate distance", IntermediateDistanceField(), 5},
      {"small distance", SmallDistanceField(), 4},
      {"same beginning letters", SameBeginningLettersField(), 4},
      {"same beginning percent", SameBeginningPercentField(), 4},
      {"words to forget", ForgetListField(), 9},
  };
  wxUIActionSimulator input;
  for (const Case& c : cases) {
    c.field.ChangeValue("");
    c.field.SetFocus();
    // Simulated keys go to the focused widget, so typing waits for the focus.
    YieldUntil([&] { return c.field.HasFocus(); });
    input.Text("123456789");
    // The wait ends as soon as the limit is reached. The short pause after it lets any extra
    // characters arrive, so a field that takes too many is caught.
    YieldUntil([&] { return c.field.GetValue().length() >= c.maxLength; }, std::chrono::seconds(2));
    YieldFor(std::chrono::milliseconds(50));
    EXPECT_EQ(c.field.GetValue().length(), c.maxLength) << c.name;
  }
}

TEST_F(MainWindowTest, DonateOpensTheDonationPageAndNoBoxWhenNoBrowserCanBeStarted) {
  OpenWindow();
  StandInBrowser browser;
  auto* log = new RecordingLog;
  // The previous target is kept so it can be restored at the end; that restore returns the
  // recording log, which is then deleted.
  wxLog* previous = wxLog::SetActiveTarget(log);
  const auto donate = [this] {
    wxCommandEvent event(wxEVT_MENU, ID_DONATE);
    Window().GetEventHandler()->ProcessEvent(event);
    // Flushing passes any message queued by the command to the recording target at once.
    wxLog::FlushActive();
  };

  donate();
  EXPECT_TRUE(YieldUntil([&] { return browser.OpenedAddress() == kDonationPageAddress; }))
      << browser.OpenedAddress();

  browser.Remove();
  // The second command comes after browser.Remove(); any message it logs would show as a box, so
  // the log must stay empty.
  donate();
  EXPECT_TRUE(log->messages.empty()) << log->messages.front();
  delete wxLog::SetActiveTarget(previous);
}

// The editor shows the toolkit's own context menu, which here gets Undo and Redo on top.
TEST_F(MainWindowTest, TheEditorsContextMenuUndoesAndRedoes) {
  OpenShownWindow();
  Editor().ChangeValue("one two");
  Editor().SetFocus();
  Editor().SetInsertionPointEnd();
  wxUIActionSimulator input;
  input.MouseMove(Editor().GetScreenRect().GetPosition() + wxPoint(40, 40));
  YieldFor(std::chrono::milliseconds(100));
  input.Text(" three");
  ASSERT_TRUE(YieldUntil([this] { return Editor().GetValue() == "one two three"; }));

  // A right click over the editor opens its context menu at the pointer.
  input.MouseClick(wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(YieldUntil([this] { return ShownContextMenuOf(Editor()) != nullptr; }));
  const std::vector<std::string> items = MenuItems(ShownContextMenuOf(Editor()));
  ASSERT_GE(items.size(), 3u);
  // After typing, Undo is enabled and Redo is greyed, followed by a separator. GTK keeps its
  // mnemonic underscores in the labels.
  EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 3),
            (std::vector<std::string>{"_Undo", "(_Redo)", "-"}));

  // Down moves to the first item, Undo, and Return activates it, which takes the typed " three"
  // away.
  input.Char(WXK_DOWN);
  input.Char(WXK_RETURN);
  EXPECT_TRUE(YieldUntil([this] { return Editor().GetValue() == "one two"; }))
      << Editor().GetValue();
  // After the undo, the typed text can be redone.
  EXPECT_TRUE(Editor().CanRedo());
}
