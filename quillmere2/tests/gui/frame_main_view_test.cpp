#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <wx/uiaction.h>

#include "corpus.h"
#include "cp1252.h"
#include "text_ctrl_custom.h"
#include "window_in_use_fixture.h"

namespace {

using ViewTest = WindowInUseTest;

TEST_F(ViewTest, StartsRunsAndClosesWithoutAToolkitWarning) {
  StandardErrorCapture errors;
  OpenWithText(ReadNovelFile("pride-and-prejudice.en.txt"));
  PressProcess(std::chrono::seconds(60));
  CloseFrame();
  EXPECT_EQ(errors.Text(), "");
}

TEST_F(ViewTest, TheWelcomeTextIsSeenFromItsStart) {
  CreateFrame();
  ShowFrame();
  YieldFor(std::chrono::milliseconds(300));
  EXPECT_EQ(MainText().GetScrollPos(wxVERTICAL), 0);
  EXPECT_EQ(MainText().PositionToCoords(0).y, 0);
}

// A run leaves the view where it was. The writer gives the keyboard focus to a settings field
// or to the top list, scrolls the editor down and clicks a word there, which gives the editor
// the focus back: the view stays where the writer scrolled it.
//
// This edition leaves GTK no scroll request to carry out at that click. GTK keeps a request to
// show a position waiting for the next caret move only when it comes while lines wait to be
// measured again and no layout pass is due, as after the first edition's run, which changes
// font sizes. This edition's run and Clear change only background colours, which GTK redraws
// without measuring lines, and put the view back by setting the scroll position, which scrolls
// at once; the program's other requests to show a position in the editor follow a change of its
// text (undo, redo, the welcome text), and the layout pass that the change brings carries them
// out. So the view stays here even without the editor's wheel and scroll-bar hooks; the test
// guards that it stays so.
TEST_F(ViewTest, TheFirstClickAfterAProcessLeavesTheViewWhereTheWriterScrolled) {
  CreateFrame();
  ShowFrame();
  MainText().SetFocus();
  ASSERT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == &MainText(); }));
  const std::string novel = ReadPastedNovel("pride-and-prejudice.en.txt");
  ASSERT_TRUE(PasteOverEverything(MainText(), cp1252::FromBytes(novel)));
  struct FocusElsewhere {
    const char* what;
    std::function<void()> give;
  };
  const FocusElsewhere elsewheres[] = {
      {"settings field", [this] { m_person.ClickWindow(CloseDistanceCtrl(), wxPoint(5, 5)); }},
      {"top list",
       [this] { m_person.ClickText(TopList(), TopList().GetValue().Find(" : ") + 3); }}};
  const wxSize size = MainText().GetClientSize();
  for (const FocusElsewhere& elsewhere : elsewheres) {
    PressProcess(std::chrono::seconds(60));
    elsewhere.give();
    ASSERT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() != &MainText(); }))
        << elsewhere.what;
    wxUIActionSimulator().MouseMove(MainText().ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
    YieldFor(std::chrono::milliseconds(100));
    TurnWheelDown(20);
    const long firstLine = FirstShownLine(MainText());
    ASSERT_GT(firstLine, 10) << elsewhere.what;
    long clicked = -1;
    MainText().HitTest(wxPoint(40, size.y / 2), &clicked);
    m_person.ClickText(MainText(), clicked);
    ASSERT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == &MainText(); }))
        << elsewhere.what;
    // GTK's own scroll would glide there for a while.
    YieldFor(std::chrono::milliseconds(1000));
    EXPECT_EQ(FirstShownLine(MainText()), firstLine) << elsewhere.what;
    EXPECT_LE(std::labs(MainText().GetInsertionPoint() - clicked), 1) << elsewhere.what;
  }
}

}  // namespace
