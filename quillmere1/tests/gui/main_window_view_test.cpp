#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include "corpus.h"
#include "main_window_fixture.h"

namespace {

// The first word of five letters at or after a position.
long StartOfLongWordFrom(const std::string& text, long position) {
  const auto letter = [&](std::size_t i) {
    return std::isalpha(static_cast<unsigned char>(text[i])) != 0;
  };
  for (auto i = static_cast<std::size_t>(position); i + 6 < text.size(); ++i) {
    if (!letter(i - 1) && letter(i) && letter(i + 1) && letter(i + 2) && letter(i + 3) &&
        letter(i + 4) && !letter(i + 5)) {
      return static_cast<long>(i);
    }
  }
  return position;
}

// Where a box's content shows clear of the box's line: the line is drawn along the box's edges,
// and the content starts below the box's title.
wxRect InsideTheLine(const wxStaticBox& box) {
  int borderTop = 0;
  int borderOther = 0;
  box.GetBordersForSizer(&borderTop, &borderOther);
  wxRect inside = box.GetRect().Deflate(2);
  inside.y = box.GetRect().y + borderTop;
  inside.height = box.GetRect().GetBottom() - 2 - inside.y + 1;
  return inside;
}

}  // namespace

// Each of the 48 most used words of a novel on a screen line of its own, whole, inside the box,
// at the window's first size and wider.
TEST_F(MainWindowTest, EveryListedWordOfANovelShowsWholeOnItsOwnLine) {
  OpenShownWindow();
  for (const char* novel : kNovelFiles) {
    Editor().SetValue(cp1252::FromBytes(ReadPastedNovel(novel)));
    PressProcess();
    for (int width : {765, 1000, 1400}) {
      Window().SetSize(width, 600);
      YieldFor(std::chrono::milliseconds(300));  // the columns lay out their new text
      const wxRect inside = InsideTheLine(
          *static_cast<wxStaticBoxSizer*>(Column(0).GetContainingSizer())->GetStaticBox());
      int previousRight = inside.x;
      for (int k = 0; k < 4; ++k) {
        TopListTextCtrl& column = Column(k);
        const std::string where =
            std::string(novel) + " width " + std::to_string(width) + " column " + std::to_string(k);
        const wxRect rect = column.GetRect();
        EXPECT_TRUE(inside.Contains(rect)) << where;
        EXPECT_GE(rect.x, previousRight) << where;
        previousRight = rect.GetRight() + 1;
        const wxArrayString lines = wxSplit(column.GetValue(), '\n', '\0');
        ASSERT_EQ(lines.size(), 12u) << where;
        int lineTop = -1;
        for (int j = 0; j < 12; ++j) {
          const wxString line = column.GetLineText(j);
          EXPECT_EQ(line, lines[static_cast<std::size_t>(j)]) << where;
          const wxPoint start = column.PositionToCoords(column.XYToPosition(0, j));
          const wxPoint last =
              column.PositionToCoords(column.XYToPosition(static_cast<long>(line.length()) - 1, j));
          const int lastWidth = column.GetTextExtent(line.Last()).x;
          EXPECT_EQ(last.y, start.y) << where << " line " << j << " wraps: " << line;
          EXPECT_GT(start.y, lineTop) << where << " line " << j;
          EXPECT_LE(last.x + lastWidth, column.GetClientSize().x)
              << where << " line " << j << ": " << line;
          EXPECT_LE(start.y + column.GetCharHeight(), column.GetClientSize().y)
              << where << " line " << j;
          lineTop = start.y;
        }
      }
    }
  }
}

// The fields that hold the longest numbers too stand inside their boxes, clear of the line.
TEST_F(MainWindowTest, EveryNumberFieldStandsInsideTheLineOfItsBox) {
  OpenShownWindow();
  std::vector<const wxStaticBox*> boxes;
  for (const wxWindow* control : MinLettersField().GetParent()->GetChildren()) {
    if (const auto* box = dynamic_cast<const wxStaticBox*>(control)) {
      boxes.push_back(box);
    }
  }
  for (wxTextCtrl* field :
       {&MinLettersField(), &IntermediateDistanceField(), &IntermediateNumberField(),
        &SmallDistanceField(), &SameBeginningLettersField(), &SameBeginningPercentField()}) {
    const wxRect rect = field->GetRect();
    const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const wxStaticBox* b) {
      return b->GetRect().Contains(rect.GetPosition());
    });
    ASSERT_NE(box, boxes.end()) << field->GetValue();
    EXPECT_TRUE(InsideTheLine(**box).Contains(rect))
        << field->GetValue() << " at " << rect.x << ".." << rect.GetRight() << " in "
        << (*box)->GetLabel() << " at " << (*box)->GetRect().x << ".."
        << (*box)->GetRect().GetRight();
  }
}

TEST_F(MainWindowTest, OpensWhereItAsksRunsAndClosesWithoutAToolkitWarning) {
  StandardErrorCapture errors;
  OpenShownWindow();
  EXPECT_EQ(PositionOnDisplay(Window()), wxPoint(150, 50));
  Editor().SetValue(cp1252::FromBytes(ReadPastedNovel("pride-and-prejudice.en.txt")));
  PressProcess();
  CloseWindow();
  EXPECT_EQ(errors.Text(), "");
}

// The window manager's frame, which counts in the window's size, is known only once the first
// window of a process shows: at its smallest that window must still hold every control at its
// least size, or the editor is squeezed below its scroll bar (and GTK warns at every layout)
// or the gauge is cut off.
TEST_F(MainWindowTest, AtItsSmallestAndAroundItTheWindowHoldsItsControlsWithoutAToolkitWarning) {
  StandardErrorCapture errors;
  OpenShownWindow();
  for (const wxSize asked : {wxSize(1, 1), wxSize(765, 300), wxSize(766, 301), wxSize(765, 306),
                             wxSize(770, 310), wxSize(780, 330), wxSize(765, 600), wxSize(1, 1)}) {
    const wxSize got = ResizeOnScreen(Window(), asked);
    const std::string where = std::to_string(asked.x) + " x " + std::to_string(asked.y);
    EXPECT_GE(got.x, std::max(asked.x, 765)) << where;
    EXPECT_GE(got.y, std::max(asked.y, 300)) << where;
    const wxSize inside = Window().GetClientSize();
    const wxRect gauge = Gauge().GetRect();
    EXPECT_EQ(gauge.GetBottom(), inside.y - 1) << where;
    EXPECT_GE(gauge.GetHeight(), 16) << where;
    EXPECT_GE(Editor().GetSize().y, Editor().GetMinSize().y) << where;
  }
  CloseWindow();
  EXPECT_EQ(errors.Text(), "");
}

TEST_F(MainWindowTest, TheExampleTextIsSeenFromItsStart) {
  OpenShownWindow();
  EXPECT_EQ(Editor().GetScrollPos(wxVERTICAL), 0);
  EXPECT_EQ(Editor().PositionToCoords(0).y, 0);
}

TEST_F(MainWindowTest, TheFirstProcessAfterAPasteShowsTheTextFromItsStart) {
  OpenShownWindow();
  Editor().SetFocus();
  ASSERT_TRUE(YieldUntil([this] { return Editor().HasFocus(); }));
  ASSERT_TRUE(PasteOverEverything(
      Editor(), cp1252::FromBytes(ReadPastedNovel("pride-and-prejudice.en.txt"))));
  ASSERT_GT(Editor().GetScrollPos(wxVERTICAL), 0) << "a paste shows where it ends";

  PressProcess();
  YieldFor(std::chrono::milliseconds(500));

  EXPECT_EQ(Editor().GetScrollPos(wxVERTICAL), 0);
  const int top = Editor().PositionToCoords(0).y;
  EXPECT_GE(top, 0);
  EXPECT_LT(top, Editor().GetCharHeight());
}

// The run leaves the caret at the start of the text it has restyled. The writer, back from the
// statistics box, scrolls down and clicks a word, which gives the editor the keyboard focus:
// the word is marked and the view stays where the writer scrolled it.
TEST_F(MainWindowTest, TheFirstClickAfterAProcessLeavesTheViewWhereTheWriterScrolled) {
  OpenShownWindow();
  Editor().SetFocus();
  ASSERT_TRUE(YieldUntil([this] { return Editor().HasFocus(); }));
  const wxString novel = cp1252::FromBytes(ReadPastedNovel("pride-and-prejudice.en.txt"));
  const wxSize size = Editor().GetClientSize();
  wxUIActionSimulator input;
  for (const bool byWheel : {true, false}) {
    const char* const way = byWheel ? "wheel" : "scroll bar";
    ASSERT_TRUE(PasteOverEverything(Editor(), novel)) << way;
    ASSERT_TRUE(ClickProcessAndOk()) << way;
    ASSERT_FALSE(Editor().HasFocus()) << way;
    if (byWheel) {
      input.MouseMove(Editor().ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
      YieldFor(std::chrono::milliseconds(100));
      TurnWheelDown(20);
    } else {
      // A click low in the scroll bar's trough moves the view there.
      input.MouseMove(Editor().ClientToScreen(wxPoint(Editor().GetSize().x - 6, size.y * 3 / 4)));
      YieldFor(std::chrono::milliseconds(100));
      input.MouseClick();
      YieldFor(std::chrono::milliseconds(700));
    }
    const long firstLine = FirstShownLine(Editor());
    ASSERT_GT(firstLine, 10) << way;
    long clicked = -1;
    Editor().HitTest(wxPoint(0, size.y / 2), &clicked);
    clicked = StartOfLongWordFrom(ReadPastedNovel("pride-and-prejudice.en.txt"), clicked);
    ClickAt(Editor(), clicked);
    ASSERT_TRUE(YieldUntil([this] { return Editor().HasFocus(); })) << way;
    // GTK's own scroll would glide there for a while.
    YieldFor(std::chrono::milliseconds(1000));
    EXPECT_EQ(FirstShownLine(Editor()), firstLine) << way;
    EXPECT_LE(std::labs(Editor().GetInsertionPoint() - clicked), 1) << way;
    EXPECT_EQ(MarkedWord().size(), 5u) << way;
  }
}

// After a run on a text of several megabytes GTK measures every line again for seconds (the
// run changed their heights) and meanwhile places the lines by those it has measured. The
// writer pastes the text, presses Process and does not wait for GTK: scrolls down at once and
// clicks a word there, holding the button as a hand does. The word is marked, and the view
// stays where the writer scrolled it.
TEST_F(MainWindowTest, AClickWhileGtkStillMeasuresALongTextLeavesTheViewWhereTheWriterScrolled) {
  OpenShownWindow();
  const std::string text = RepeatedNovels(3'000'000);
  GtkAdjustment* view =
      gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(Editor().GetHandle()));
  const wxSize size = Editor().GetClientSize();
  for (const bool byWheel : {true, false}) {
    const char* const way = byWheel ? "wheel" : "scroll bar";
    ASSERT_TRUE(PasteOverEverything(Editor(), cp1252::FromBytes(text))) << way;
    PressProcess();
    if (byWheel) {
      MovePointer(Editor().ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
      TurnWheelDown(20, RunAsTheProgramFor);
    } else {
      // A click low in the scroll bar's trough glides there.
      MovePointer(Editor().ClientToScreen(wxPoint(Editor().GetSize().x - 6, size.y * 3 / 4)));
      RunAsTheProgramFor(std::chrono::milliseconds(100));
      PressLeftButton(true);
      PressLeftButton(false);
      RunAsTheProgramFor(std::chrono::milliseconds(700));
    }
    const long firstLine = FirstShownLine(Editor());
    ASSERT_GT(firstLine, 10) << way;
    long clicked = -1;
    Editor().HitTest(wxPoint(0, size.y / 2), &clicked);
    clicked = StartOfLongWordFrom(text, clicked);
    const double heightBeforeTheClick = gtk_adjustment_get_upper(view);
    MovePointer(Editor().ClientToScreen(Editor().PositionToCoords(clicked) + wxPoint(2, 4)));
    RunAsTheProgramFor(std::chrono::milliseconds(50));
    PressLeftButton(true);
    RunAsTheProgramFor(std::chrono::milliseconds(100));
    PressLeftButton(false);
    // GTK's own scroll would glide there for a while.
    YieldFor(std::chrono::milliseconds(1000));
    ASSERT_NE(gtk_adjustment_get_upper(view), heightBeforeTheClick)
        << way << ": GTK had measured every line before the click, the text is too short here";
    EXPECT_EQ(FirstShownLine(Editor()), firstLine) << way;
    EXPECT_LE(std::labs(Editor().GetInsertionPoint() - clicked), 1) << way;
    EXPECT_EQ(MarkedWord().size(), 5u) << way;
  }
}
