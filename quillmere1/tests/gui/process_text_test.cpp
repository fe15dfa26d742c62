/*
 * Drives the main window through its Process button and checks what a run leaves behind: the
 * message that counts words and letters, the four columns of most used words, the styles painted
 * in the editor and the gauge back at zero. The fixture's PressProcess returns that message as
 * text. ColumnLines reads a column back as count and word pairs, and ShownStyle reads the editor's
 * style at one position through the toolkit. Every test opens the window with OpenShownWindow
 * before it touches a control.
 */
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "corpus.h"
#include "main_window_fixture.h"
#include "shown_style.h"

namespace {

// Grey 8-point text on white, as the editor shows text no run has painted.
const TextStyle kNeutral{{100, 100, 100}, {255, 255, 255}, 8, false, false, false};

// The lines of a column as count and word.
std::vector<std::pair<int, std::string>> ColumnLines(TopListTextCtrl& column) {
  // Pairs come in the column's order, one for each line of text.
  std::vector<std::pair<int, std::string>> lines;
  // The column's text goes back to cp1252 bytes, so its words compare with the byte strings the
  // tests build.
  std::istringstream text(cp1252::ToBytes(column.GetValue()));
  // getline splits at '\n' and yields no empty pair for the final line end: "3 : word\n" gives one
  // pair.
  for (std::string line; std::getline(text, line);) {
    const std::size_t separator = line.find(" : ");
    EXPECT_NE(separator, std::string::npos) << line;
    // std::atoi reads the leading count and stops at the blank, and the word starts three bytes
    // after the separator: "12 : house" gives 12 and "house".
    lines.emplace_back(std::atoi(line.c_str()), line.substr(separator + 3));
  }
  return lines;
}

}  // namespace

// In "word word word" positions 4 and 9 are the two blanks, which stay unpainted.
TEST_F(MainWindowTest, ProcessPaintsASmallRepetitionListsItAndCountsTheText) {
  OpenShownWindow();
  Editor().SetValue("word word word");

  const std::string message = PressProcess();

  // Twelve letters plus the two blanks give the 14 letters that include spaces.
  EXPECT_EQ(message,
            "Text processed. \n 3 words\n 12 letters (without spaces)\n"
            " 14 letters (including spaces) \n");
  // The only word of four letters or more, listed once with its count, leaves the other three
  // columns empty.
  EXPECT_EQ(Column(0).GetValue(), "3 : word\n");
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(Column(k).GetValue(), "") << k;
  }
  // Bold, underlined, 10 points, on light yellow, in the colour of "word".
  const TextStyle smallRepetition{{119, 28, 102}, {255, 255, 180}, 10, false, true, true};
  // Positions 0 and 3, 5 and 8, and 10 and 13 are the first and last letters of the three words.
  for (long position : {0L, 3L, 5L, 8L, 10L, 13L}) {
    EXPECT_EQ(ShownStyle(Editor(), position), smallRepetition) << position;
  }
  EXPECT_EQ(ShownStyle(Editor(), 4), kNeutral);
  EXPECT_EQ(ShownStyle(Editor(), 9), kNeutral);
  EXPECT_TRUE(Editor().IsShown());
  EXPECT_EQ(Gauge().GetValue(), 0);
}

TEST_F(MainWindowTest, ProcessOnAnEmptyEditorEmptiesTheColumns) {
  OpenShownWindow();
  PressProcess();
  // The first run goes over the text the window opens with, so the columns are filled and the
  // empty run must clear them.
  ASSERT_NE(Column(0).GetValue(), "");
  Editor().SetValue("");

  const std::string message = PressProcess();

  // An empty text still reports 1 words and zero letters.
  EXPECT_EQ(message,
            "Text processed. \n 1 words\n 0 letters (without spaces)\n"
            " 0 letters (including spaces) \n");
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Column(k).GetValue(), "") << k;
  }
}

TEST_F(MainWindowTest, ProcessRunsOverANovel) {
  const std::string novel = ReadPastedNovel("pride-and-prejudice.en.txt");
  OpenShownWindow();
  Editor().SetValue(cp1252::FromBytes(novel));

  const std::string message = PressProcess();

  // The letters including spaces must equal the novel's bytes less its '\n' bytes: a text "ab\ncd"
  // of 5 bytes would count 4.
  const auto lineEnds = std::count(novel.begin(), novel.end(), '\n');
  EXPECT_NE(message.find(" letters (without spaces)\n " +
                         std::to_string(static_cast<long>(novel.size()) - lineEnds) +
                         " letters (including spaces) \n"),
            std::string::npos)
      << message;
  std::vector<std::pair<int, std::string>> listed;
  for (int k = 0; k < 4; ++k) {
    const auto lines = ColumnLines(Column(k));
    EXPECT_EQ(lines.size(), 12u) << k;
    listed.insert(listed.end(), lines.begin(), lines.end());
  }
  // The twelve lines of the four columns, taken in column order, must not rise in count; equal
  // counts may stand side by side.
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; }));
  // The most used word comes back often enough to be painted as a repetition somewhere.
  const std::string& topWord = listed.front().second;
  const std::string text = cp1252::ToBytes(Editor().GetValue());
  // The blanks on both sides find the word standing alone rather than inside a longer word, and at
  // + 1 is then its first letter.
  const std::size_t first = text.find(" " + topWord + " ");
  ASSERT_NE(first, std::string::npos) << topWord;
  bool painted = false;
  for (std::size_t at = first; at != std::string::npos && !painted;
       at = text.find(" " + topWord + " ", at + 1)) {
    // The search stops at the first occurrence shown bold.
    painted = ShownStyle(Editor(), static_cast<long>(at) + 1).bold;
  }
  EXPECT_TRUE(painted) << topWord;
  EXPECT_EQ(Gauge().GetValue(), 0);

  // A click on the word in the first column marks it all through the novel.
  const long listedWord = Column(0).GetValue().Find(" : ") + 4;
  ClickAt(Column(0), listedWord);
  // The mark comes after the click's events have run, so the test yields until MarkedWord shows
  // it.
  ASSERT_TRUE(YieldUntil([&] { return MarkedWord() == topWord; })) << MarkedWord();
  for (std::size_t at = first; at != std::string::npos;
       at = text.find(" " + topWord + " ", at + 1)) {
    EXPECT_EQ(ShownStyle(Editor(), static_cast<long>(at) + 1).background,
              (RgbColour{255, 140, 140}))
        << at;
  }
}

TEST_F(MainWindowTest, FullColumnsShowAllTwelveLines) {
  // Sixty words that share no beginning, each listed once.
  std::string text;
  // First letters a to f and second letters a to j make 6 × 10 = 60 different words, such as
  // "aazz" and "abzz".
  for (char first = 'a'; first < 'a' + 6; ++first) {
    for (char second = 'a'; second < 'a' + 10; ++second) {
      text += {first, second, 'z', 'z', ' '};
    }
  }
  OpenShownWindow();
  Editor().SetValue(text);
  PressProcess();
  YieldFor(std::chrono::milliseconds(300));  // the columns lay out their new text

  for (int k = 0; k < 4; ++k) {
    TopListTextCtrl& column = Column(k);
    ASSERT_EQ(ColumnLines(column).size(), 12u) << k;
    const wxPoint lastLine = column.PositionToCoords(column.XYToPosition(0, 11));
    EXPECT_LE(lastLine.y + column.GetCharHeight(), column.GetClientSize().y) << k;
  }
}
