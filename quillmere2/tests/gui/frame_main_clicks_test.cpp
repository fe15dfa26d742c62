// Clicks on words, as a person gives them: plain, with CTRL, with ALT, in the editor and in
// the top list, and the editor's context menu.
#include <string>

#include <wx/scrolwin.h>
#include <wx/timer.h>

#include "cp1252.h"
#include "gui_test.h"
#include "text_ctrl_custom.h"
#include "window_in_use_fixture.h"

namespace {

using namespace HighlightScheme;

// "maison" twice and "maisons" once open the text; fifty words that resemble nothing else
// follow, four times each, so the two forms close the top list, far below its first screen.
std::string ClickText() {
  std::string text = "maison maisons maison.\n";
  const std::string consonants = "bcdfghjklmnpqrstvwxz";
  const std::string vowels = "aeiou";
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 50; ++i) {
      text += consonants[i % 20];
      text += vowels[i / 20];
      text += "rtex ";
    }
    text += "\n";
  }
  return text;
}

const std::string kText = ClickText();
constexpr long kMaison = 0;
constexpr long kMaisons = 7;
constexpr long kLastMaison = 15;
const long kFirstFiller = static_cast<long>(kText.find("bartex"));

bool IsMarked(Rgb colour) { return colour.r == 255 && colour.g == 140; }

class ClicksTest : public WindowInUseTest {
 protected:
  void SetUp() override {
    WindowInUseTest::SetUp();
    OpenWithText(kText);
    PressProcess();
  }

  TextCtrlCustom& Editor() { return MainText(); }

  // The top list's line of a word, as [start of the word, its line feed).
  std::pair<long, long> TopListLine(const std::string& word) {
    const std::string list = cp1252::ToBytes(TopList().GetValue());
    const std::size_t at = list.find(" " + word + "\n");
    EXPECT_NE(at, std::string::npos) << word << " not in " << list;
    return {static_cast<long>(at + 1), static_cast<long>(at + 1 + word.size())};
  }

  void ExpectMaisonShows(bool (*check)(Rgb)) {
    for (long start : {kMaison, kMaisons, kLastMaison}) {
      EXPECT_TRUE(check(BackgroundAt(Editor(), start))) << "at " << start;
      EXPECT_TRUE(check(BackgroundAt(Editor(), start + 5))) << "at " << start + 5;
    }
  }

  int PanelTop() { return SettingsPanel().GetViewStart().y; }
};

TEST_F(ClicksTest, APlainClickMarksTheWordAndItsFormsInBothControlsAndScrollsTheTopList) {
  ASSERT_EQ(TopList().GetScrollPos(wxVERTICAL), 0);

  m_person.ClickText(Editor(), kMaisons + 3);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "maisons"; }));

  ExpectMaisonShows(IsMarked);
  EXPECT_EQ(BackgroundAt(Editor(), kFirstFiller), White);
  const auto [maisonStart, maisonEnd] = TopListLine("maison");
  const auto [formStart, formEnd] = TopListLine("maisons");
  EXPECT_EQ(BackgroundAt(TopList(), maisonStart), TopListMark);
  EXPECT_EQ(BackgroundAt(TopList(), formEnd - 1), TopListMark);
  EXPECT_EQ(BackgroundAt(TopList(), TopListLine("bartex").first), WindowBackground);
  // The caret sits at the end of the first marked line, which the list scrolls to once GTK
  // has laid it out.
  EXPECT_EQ(TopList().GetInsertionPoint(), maisonEnd);
  EXPECT_TRUE(YieldUntil([this] { return TopList().GetScrollPos(wxVERTICAL) > 0; }));
  // A plain click writes nothing back to the panel.
  EXPECT_EQ(HiddenWordsCtrl().GetValue(), "");
}

TEST_F(ClicksTest, AClickInTheTopListMarksItsWordAndLeavesTheListInPlace) {
  const wxString skipBefore = SkipWordsCtrl().GetValue();
  const long line = TopListLine("dartex").first;
  // The modifier keys count for nothing in the top list.
  m_person.ClickText(TopList(), line + 2, wxMOD_CONTROL);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "dartex"; }));

  EXPECT_TRUE(IsMarked(BackgroundAt(Editor(), static_cast<long>(kText.find("dartex")))));
  EXPECT_EQ(BackgroundAt(TopList(), line), TopListMark);
  EXPECT_EQ(TopList().GetScrollPos(wxVERTICAL), 0);
  EXPECT_EQ(SkipWordsCtrl().GetValue(), skipBefore);

  // A click on the count of a line gives a word of digits, which marks nothing.
  m_person.ClickText(TopList(), line - 4);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "4"; }));
  EXPECT_EQ(BackgroundAt(TopList(), line), WindowBackground);
}

TEST_F(ClicksTest, ProcessLeavesNoMarkInTheSameTopList) {
  const long line = TopListLine("dartex").first;
  m_person.ClickText(TopList(), line + 2);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "dartex"; }));
  ASSERT_EQ(BackgroundAt(TopList(), line), TopListMark);
  const wxString listBefore = TopList().GetValue();

  m_person.PressKey(Editor(), WXK_F5);
  ASSERT_TRUE(YieldUntil([this] { return LastWord().empty(); }));

  EXPECT_EQ(TopList().GetValue(), listBefore);
  EXPECT_EQ(BackgroundAt(TopList(), line), WindowBackground);
}

TEST_F(ClicksTest, ACtrlClickPutsTheWordOnTheSkipListAndScrollsThePanelToItsTop) {
  const wxString skipBefore = SkipWordsCtrl().GetValue();
  const struct {
    long position;
    int modifiers;
    const char* added;  // nothing when a similar word is already on the list
  } clicks[] = {
      {kMaison + 2, wxMOD_CONTROL, " maison"},
      {kMaisons + 2, wxMOD_CONTROL, ""},
      {kFirstFiller, wxMOD_CONTROL | wxMOD_ALT, " bartex"},  // CTRL wins over ALT
  };
  wxString expected = skipBefore;
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.position);
    SettingsPanel().Scroll(0, 30);
    ASSERT_GT(PanelTop(), 0);
    expected += click.added;

    m_person.ClickText(Editor(), click.position, click.modifiers);
    ASSERT_TRUE(YieldUntil([this] { return PanelTop() == 0; }));

    EXPECT_EQ(SkipWordsCtrl().GetValue(), expected);
    EXPECT_EQ(SkipWordsCtrl().GetInsertionPoint(), SkipWordsCtrl().GetLastPosition());
  }
  EXPECT_EQ(HiddenWordsCtrl().GetValue(), "");
  EXPECT_EQ(LastWord(), "");
}

TEST_F(ClicksTest, AnAltClickGreysTheWordAndASecondOneRestoresIt) {
  ASSERT_EQ(BackgroundAt(Editor(), kMaison), Close);

  m_person.ClickText(Editor(), kMaison + 1, wxMOD_ALT);
  ASSERT_TRUE(YieldUntil([this] { return HiddenWordsCtrl().GetValue() == "maison"; }));
  ExpectMaisonShows([](Rgb colour) { return colour == ColourHidden(HighlightKind::Close); });
  EXPECT_GT(PanelTop(), 0);
  EXPECT_EQ(HiddenWordsCtrl().GetInsertionPoint(), HiddenWordsCtrl().GetLastPosition());

  // Its similar form removes it again.
  m_person.ClickText(Editor(), kMaisons + 1, wxMOD_ALT);
  ASSERT_TRUE(YieldUntil([this] { return HiddenWordsCtrl().IsEmpty(); }));
  ExpectMaisonShows([](Rgb colour) { return colour == Close; });
}

// Words hidden one after another fill the hidden list onto more lines than its field shows,
// which brings up the field's scroll bar while each click scrolls the panel down to it.
TEST_F(ClicksTest, AltClicksThatFillTheHiddenListScrollItWithoutAToolkitWarning) {
  StandardErrorCapture errors;
  constexpr int kWords = 12;
  for (int i = 0; i < kWords; ++i) {
    // The filler words are six letters and a blank each.
    const long start = kFirstFiller + 7 * i;
    const std::string word = kText.substr(static_cast<std::size_t>(start), 6);
    m_person.ClickText(Editor(), start + 1, wxMOD_ALT);
    ASSERT_TRUE(YieldUntil([&] { return HiddenWordsCtrl().GetValue().EndsWith(word); })) << word;
    EXPECT_GT(PanelTop(), 0);
  }
  YieldFor(std::chrono::milliseconds(300));

  // The list wraps: its last line lies further below its first than the field is high.
  wxTextCtrl& field = HiddenWordsCtrl();
  EXPECT_GT(field.PositionToCoords(field.GetLastPosition()).y - field.PositionToCoords(0).y +
                field.GetCharHeight(),
            field.GetClientSize().y)
      << "the list fits the field: no scroll bar to show";
  EXPECT_EQ(errors.Text(), "");
}

TEST_F(ClicksTest, AListEditRewritesThePanelFromTheRecordAPlainClickDoesNot) {
  const struct {
    wxTextCtrl* field;
    const char* typed;
    const char* rewritten;
  } fields[] = {
      {&CloseDistanceCtrl(), "abc", "0"},  // not a number
      {&SamePercentCtrl(), "150", "150"},  // out of range, and not clamped
      {&WordsListCtrl(), "Said TOLD", "said told"},
  };
  for (const auto& f : fields) {
    f.field->ChangeValue(f.typed);
  }

  m_person.ClickText(Editor(), kMaison + 1);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "maison"; }));
  for (const auto& f : fields) {
    EXPECT_EQ(f.field->GetValue(), f.typed);
  }

  m_person.ClickText(Editor(), kFirstFiller + 1, wxMOD_ALT);
  ASSERT_TRUE(YieldUntil([this] { return HiddenWordsCtrl().GetValue() == "bartex"; }));
  for (const auto& f : fields) {
    EXPECT_EQ(f.field->GetValue(), f.rewritten) << f.typed;
  }
}

TEST_F(ClicksTest, AClickOnTheRightEdgeOfALastLetterIsAClickOnThatLetter) {
  const long lastLetter = kMaison + 5;
  const wxPoint right(Editor().PositionToCoords(lastLetter + 1).x - 1,
                      Editor().PositionToCoords(lastLetter).y + 6);

  m_person.ClickWindow(Editor(), right);

  EXPECT_TRUE(YieldUntil([this] { return LastWord() == "maison"; }));
}

TEST_F(ClicksTest, AClickOnABlankOrBelowTheTextKeepsTheSelectionButMovesTheCaret) {
  m_person.ClickText(Editor(), kMaison + 1);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "maison"; }));

  m_person.ClickText(Editor(), kMaison + 6);
  EXPECT_TRUE(YieldUntil([this] { return Editor().GetInsertionPoint() != kMaison + 1; }));
  m_person.ClickWindow(Editor(), wxPoint(200, Editor().GetClientSize().y - 10));
  EXPECT_TRUE(
      YieldUntil([this] { return Editor().GetInsertionPoint() == Editor().GetLastPosition(); }));

  EXPECT_EQ(LastWord(), "maison");
  ExpectMaisonShows(IsMarked);
}

// Chooses an item of the editor's context menu with the keyboard, as the menu's own event
// loop holds the test until it closes.
class MenuChooser : public wxTimer {
 public:
  explicit MenuChooser(int downs) : m_downs(downs) {}
  void Notify() override {
    wxUIActionSimulator keyboard;
    for (int i = 0; i < m_downs; ++i) {
      keyboard.Char(WXK_DOWN);
    }
    keyboard.Char(WXK_RETURN);
  }

 private:
  int m_downs;
};

TEST_F(ClicksTest, TheContextMenuActsOnTheWordWhereItWasOpened) {
  Editor().SetInsertionPoint(kFirstFiller);
  wxUIActionSimulator mouse;
  const struct {
    int downs;
    const wxTextCtrl* list;
  } items[] = {{1, &SkipWordsCtrl()}, {2, &HiddenWordsCtrl()}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.downs);
    MenuChooser chooser(item.downs);
    mouse.MouseMove(
        Editor().ClientToScreen(Editor().PositionToCoords(kMaison + 2) + wxPoint(2, 6)));
    YieldFor(std::chrono::milliseconds(100));
    chooser.StartOnce(700);
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(YieldUntil([&] { return item.list->GetValue().EndsWith("maison"); }))
        << item.list->GetValue();
  }
  EXPECT_TRUE(ColourHidden(HighlightKind::Close) == BackgroundAt(Editor(), kMaison));
}

// Opened with Shift+F10, the menu has no mouse position: it acts on the word at the caret,
// not on the word under the pointer nor on the first word of the text.
TEST_F(ClicksTest, TheContextMenuFromTheKeyboardActsOnTheWordAtTheCaret) {
  Editor().SetInsertionPoint(kFirstFiller + 1);
  wxUIActionSimulator keyboard;
  keyboard.MouseMove(
      Editor().ClientToScreen(Editor().PositionToCoords(kFirstFiller + 60) + wxPoint(2, 6)));
  YieldFor(std::chrono::milliseconds(100));
  MenuChooser chooser(1);
  chooser.StartOnce(700);
  keyboard.Char(WXK_F10, wxMOD_SHIFT);
  EXPECT_TRUE(YieldUntil([this] { return SkipWordsCtrl().GetValue().EndsWith(" bartex"); }))
      << SkipWordsCtrl().GetValue();
}

}  // namespace
