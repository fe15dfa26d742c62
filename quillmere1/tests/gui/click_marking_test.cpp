#include "main_window_fixture.h"
#include "shown_style.h"

namespace {

constexpr RgbColour kMarked{255, 140, 140};
constexpr RgbColour kSmallRepetition{255, 255, 180};
constexpr RgbColour kWhite{255, 255, 255};

}  // namespace

class ClickMarkingTest : public MainWindowTest {
 protected:
  // "word" four times, the first three as small repetitions; "other", "text" and "here"
  // once each.
  void SetUp() override {
    OpenShownWindow();
    Editor().SetValue("word word word\nother text here word");
    PressProcess();
    ASSERT_EQ(Column(0).GetValue(), "4 : word\n1 : text\n1 : other\n1 : here\n");
    YieldFor(std::chrono::milliseconds(300));  // hit testing needs the new text laid out
  }

  static constexpr long kWordStarts[] = {0, 5, 10, 31};
  static constexpr long kOtherStart = 15;
};

TEST_F(ClickMarkingTest, AClickMarksTheWordAndTheNextRestoresIt) {
  ClickAt(Editor(), 6);
  ASSERT_TRUE(YieldUntil([this] { return MarkedWord() == "word"; })) << MarkedWord();
  for (long start : kWordStarts) {
    for (long position = start; position < start + 4; ++position) {
      // Only the background changes.
      const TextStyle marked{{119, 28, 102}, kMarked, 10, false, true, true};
      EXPECT_EQ(ShownStyle(Editor(), position), marked) << position;
    }
  }
  EXPECT_EQ(ShownStyle(Editor(), 4).background, kWhite);
  EXPECT_EQ(ShownStyle(Editor(), kOtherStart).background, kWhite);

  YieldFor(std::chrono::milliseconds(600));  // two quick clicks would make a double click
  ClickAt(Column(0), 23);                    // in "other", on the third line of the column
  ASSERT_TRUE(YieldUntil([this] { return MarkedWord() == "other"; })) << MarkedWord();
  for (long start : kWordStarts) {
    const TextStyle restored{{119, 28, 102}, kSmallRepetition, 10, false, true, true};
    EXPECT_EQ(ShownStyle(Editor(), start), restored) << start;
  }
  for (long position = kOtherStart; position < kOtherStart + 5; ++position) {
    const TextStyle marked{{100, 100, 100}, kMarked, 8, false, false, false};
    EXPECT_EQ(ShownStyle(Editor(), position), marked) << position;
  }
  EXPECT_EQ(Column(0).GetValue(), "4 : word\n1 : text\n1 : other\n1 : here\n");

  YieldFor(std::chrono::milliseconds(600));
  ClickAt(Editor(), 20);  // the blank after "other"
  ASSERT_TRUE(YieldUntil([this] { return MarkedWord().empty(); })) << MarkedWord();
  EXPECT_EQ(ShownStyle(Editor(), kOtherStart).background, kWhite);
  EXPECT_EQ(Gauge().GetValue(), 0);
}

TEST_F(ClickMarkingTest, AWordShorterThanTheMinimumIsNotMarked) {
  MinLettersField().ChangeValue("6");

  ClickAt(Editor(), 6);
  // The toolkit's own handling of the click still moves the caret there.
  ASSERT_TRUE(YieldUntil([this] {
    const long caret = Editor().GetInsertionPoint();
    return caret == 6 || caret == 7;
  }));

  EXPECT_EQ(MarkedWord(), "");
  EXPECT_EQ(ShownStyle(Editor(), 5).background, kSmallRepetition);
}

// The toolkit answers a click past the end of the text with the end position, which has
// no character of its own: the click takes what stands before it.
TEST_F(ClickMarkingTest, AClickPastTheEndOfTheTextTakesWhatEndsIt) {
  struct Case {
    const char* what;
    bool inColumn;
    wxPoint offset;  // from the end position's corner
    std::string marked;
  } cases[] = {
      {"right of the editor's last word", false, {12, 4}, "word"},
      {"below the column's last line", true, {4, 12}, ""},
  };
  for (const Case& c : cases) {
    YieldFor(std::chrono::milliseconds(600));  // two quick clicks would make a double click
    ClickAt(Editor(), kOtherStart);
    ASSERT_TRUE(YieldUntil([this] { return MarkedWord() == "other"; })) << c.what;

    YieldFor(std::chrono::milliseconds(600));
    wxTextCtrl& control = c.inColumn ? static_cast<wxTextCtrl&>(Column(0)) : Editor();
    const wxPoint end = control.PositionToCoords(control.GetLastPosition());
    wxUIActionSimulator input;
    input.MouseMove(control.ClientToScreen(end + c.offset));
    input.MouseClick();

    EXPECT_TRUE(YieldUntil([&] { return MarkedWord() == c.marked; }))
        << c.what << ": " << MarkedWord();
    EXPECT_EQ(ShownStyle(Editor(), kOtherStart).background, kWhite) << c.what;
    EXPECT_EQ(ShownStyle(Editor(), kWordStarts[3]).background,
              c.marked.empty() ? kSmallRepetition : kMarked)
        << c.what;
  }
}
