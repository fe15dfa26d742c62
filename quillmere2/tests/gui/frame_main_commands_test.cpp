// Process, Clear and Stats as a person reaches them: by their keys and by their tools.
#include <string>
#include <vector>

#include <wx/toolbar.h>
#include <wx/weakref.h>

#include "cp1252.h"
#include "expect_dialog.h"
#include "ids.h"
#include "text_ctrl_custom.h"
#include "window_in_use_fixture.h"

namespace {

using namespace HighlightScheme;

// Plain ASCII, so each byte is one editor position: the checks that compare with kText.size() or
// click at kText.find rely on that. "phare" comes four times, more than any other word.
const std::string kText =
    "La maison est grande. Les maisons du port, la maison du phare et la maison du juge.\n"
    "Le phare tourne, le phare veille, le phare.";

// One background colour for each position from 0 to GetLastPosition() - 1; an empty control gives
// an empty vector.
std::vector<Rgb> ShownColours(wxTextCtrl& control) {
  std::vector<Rgb> colours;
  for (long p = 0; p < control.GetLastPosition(); ++p) {
    colours.push_back(BackgroundAt(control, p));
  }
  return colours;
}

// True when no position has a background other than White, so an empty control counts as all
// white.
bool AllWhite(wxTextCtrl& control) {
  for (const Rgb& colour : ShownColours(control)) {
    if (colour != White) {
      return false;
    }
  }
  return true;
}

// Adds to WindowInUseTest the three action commands, each reachable by its function key or by its
// tool on the action bar.
class CommandsTest : public WindowInUseTest {
 protected:
  wxToolBar& Actions() {
    return *wxDynamicCast(wxWindow::FindWindowById(ID_TOOLBAR_ACTIONS, m_frame), wxToolBar);
  }

  // Presses F5 (or clicks its tool) and waits for the new top list.
  void Process(bool byTool) {
    if (!byTool) {
      return PressProcess();
    }
    // Emptied first so the wait below needs a list written by this click; a list left by an
    // earlier Process would end the wait at once. ChangeValue raises no text event.
    TopList().ChangeValue("");
    m_person.ClickTool(Actions(), ID_PROCESS);
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(YieldUntil([this] { return !TopList().IsEmpty(); }));
  }

  void Clear(bool byTool) {
    if (byTool) {
      m_person.ClickTool(Actions(), ID_CLEAR_MARKS);
    } else {
      m_person.PressKey(MainText(), WXK_F6);
    }
    // The wait ends once every position of the editor is white again.
    ASSERT_TRUE(YieldUntil([this] { return AllWhite(MainText()); }));
  }

  // The block runs under wxTEST_DIALOG while ExpectMessage records the box into shown; if no box
  // comes, the wait gives up and shown.times stays 0 for the caller to check.
  ShownMessage Stats(bool byTool) {
    ShownMessage shown;
    wxTEST_DIALOG(
        {
          if (byTool) {
            m_person.ClickTool(Actions(), ID_STATS);
          } else {
            m_person.PressKey(MainText(), WXK_F7);
          }
          YieldUntil([&] { return shown.times > 0; });
        },
        ExpectMessage(shown));
    return shown;
  }
};

TEST_F(CommandsTest, KeysFromTheEditorAndToolsGiveTheSameResults) {
  OpenWithText(kText);

  Process(false);
  // Hidden while painted, the editor gets its keyboard focus back: F6 must still reach it.
  EXPECT_EQ(wxWindow::FindFocus(), &MainText());
  const std::vector<Rgb> byKey = ShownColours(MainText());
  const wxString topListByKey = TopList().GetValue();
  // At least one position of the painted text is no longer white.
  EXPECT_NE(byKey, std::vector<Rgb>(kText.size(), White));
  EXPECT_NE(topListByKey.Find(" : phare\n"), wxNOT_FOUND) << topListByKey;
  Clear(false);
  // Clear takes only the editor's colours away; the top list keeps its text.
  EXPECT_EQ(TopList().GetValue(), topListByKey);

  Process(true);
  // The tool gives, position for position, the colours the key gave.
  EXPECT_EQ(ShownColours(MainText()), byKey);
  EXPECT_EQ(TopList().GetValue(), topListByKey);
  Clear(true);

  const ShownMessage byF7 = Stats(false);
  const ShownMessage byTool = Stats(true);
  EXPECT_EQ(byF7.times, 1);
  EXPECT_EQ(byTool.times, 1);
  EXPECT_EQ(byF7.message, byTool.message);
  EXPECT_EQ(byF7.caption, "Text information");
  // Only these three flags are checked; other style bits may be set as well.
  EXPECT_EQ(byF7.style & (wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP),
            wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP);
  // The editor is still the one to type into.
  EXPECT_EQ(MainText().GetValue(), cp1252::FromBytes(kText));
}

TEST_F(CommandsTest, StatsCountsWordsAndLetters) {
  // Each case: the editor's text as bytes, and the exact message Stats must show. In the last,
  // nine characters give 9 with spaces and 8 without, so only one of the space and the tab is left
  // out of the second count.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      // An empty text counts as one word.
      {"", "1 words\n0 letters (excluding spaces)\n0 letters (including spaces)"},
      {"a b", "2 words\n2 letters (excluding spaces)\n3 letters (including spaces)"},
      {"a\nb", "2 words\n2 letters (excluding spaces)\n2 letters (including spaces)"},
      {"\xC9t\xE9, \tl\xE0.",
       "2 words\n8 letters (excluding spaces)\n9 letters (including spaces)"},
  };
  OpenWithText("");
  for (const auto& c : cases) {
    // ChangeValue swaps the text without a text event, so one window serves every case.
    MainText().ChangeValue(cp1252::FromBytes(c.text));
    const ShownMessage shown = Stats(false);
    EXPECT_EQ(shown.message, c.message) << c.text;
  }
}

TEST_F(CommandsTest, ProcessShowsTheClampedValuesAndFillsAHiddenTopList) {
  OpenWithText(kText);
  // Values Process must correct: 0 comes back as 1, and the non-number "x" as 2.
  CloseDistanceCtrl().ChangeValue("0");
  DistantNbCtrl().ChangeValue("x");
  // The top-list tool sits on its own bar, reached through the tool.
  wxToolBar& topListBar = *wxDynamicCast(TopListTool().GetToolBar(), wxToolBar);
  m_person.ClickTool(topListBar, ID_TOP_LIST);
  ASSERT_TRUE(YieldUntil([this] { return !TopList().IsShown(); }));

  Process(false);

  EXPECT_EQ(CloseDistanceCtrl().GetValue(), "1");
  EXPECT_EQ(DistantNbCtrl().GetValue(), "2");
  // Process fills the top list without showing it again.
  EXPECT_FALSE(TopList().IsShown());
  m_person.ClickTool(topListBar, ID_TOP_LIST);
  ASSERT_TRUE(YieldUntil([this] { return TopList().IsShown(); }));
  EXPECT_NE(TopList().GetValue().Find(" : phare\n"), wxNOT_FOUND);
}

TEST_F(CommandsTest, ClearKeepsTheTextTheTopListAndTheSelectedWord) {
  OpenWithText(kText);
  Process(false);
  const std::vector<Rgb> firstRun = ShownColours(MainText());
  // The first "phare", in "la maison du phare"; its byte offset is its editor position.
  const long phare = static_cast<long>(kText.find("phare"));
  m_person.ClickText(MainText(), phare);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "phare"; }));
  // Taken after the click, so these are the top list's colours with the word selected.
  const std::vector<Rgb> topListMarks = ShownColours(TopList());
  const wxString topList = TopList().GetValue();

  Clear(false);

  EXPECT_EQ(MainText().GetValue(), cp1252::FromBytes(kText));
  EXPECT_EQ(TopList().GetValue(), topList);
  EXPECT_EQ(ShownColours(TopList()), topListMarks);
  EXPECT_EQ(LastWord(), "phare");

  // A new Process repaints as the first did and forgets the selected word.
  Process(false);
  EXPECT_EQ(ShownColours(MainText()), firstRun);
  EXPECT_EQ(LastWord(), "");
}

// The close box after a Process: the painted text is out of the editor by the time the window
// goes, so that GTK neither finishes laying out a long text nor takes its colours off it.
TEST_F(CommandsTest, ClosingAfterAProcessEmptiesTheEditorBeforeTheWindowGoes) {
  OpenWithText(kText);
  Process(false);
  const TextCtrlCustom& editor = MainText();
  // The weak reference turns null when the frame is destroyed, which the last wait watches for;
  // m_frame is cleared so the frame is reached only through it.
  wxWeakRef<FrameMain> frame(m_frame);
  m_frame = nullptr;

  frame->Close();

  // Right after Close the frame still exists, and the editor is already empty.
  ASSERT_TRUE(frame);
  EXPECT_TRUE(editor.IsEmpty());
  ASSERT_TRUE(YieldUntil([&] { return !frame; }));
}

}  // namespace
