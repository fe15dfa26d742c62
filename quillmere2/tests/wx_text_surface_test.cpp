/*
 * Tests WxTextSurface, the adapter between the program's painting code and a real multi-line rich
 * wxTextCtrl. A fixture builds a shown frame holding one control, wraps it in a surface, and reads
 * the colours the control itself reports so they can be compared with what the surface answers.
 * The cases paint while the control is hidden or shown, change the control behind the surface's
 * back, read Windows-1252 text, keep the scroll position, and run whole analyses on the control
 * and on a MemoryTextSurface to check both end with the same colours. The last case counts the GTK
 * buffer's applied tags to check how gauge values line up with the paints as they land.
 */
#include "wx_text_surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "config_file.h"
#include "configuration.h"
#include "cp1252.h"
#include "generated_runs.h"
#include "gtk_text_buffer_of.h"
#include "gui_test.h"
#include "live_gauge.h"
#include "memory_progress_gauge.h"
#include "memory_text_surface.h"
#include "process_text.h"
#include "progress.h"
#include "quiet_repaint.h"
#include "recording_gauge.h"
#include "word_selection.h"

namespace {

using namespace HighlightScheme;

// A frame holding one editor as the program makes it: multi-line, rich, no length limit.
class WxTextSurfaceTest : public ::testing::Test {
 protected:
  // The frame is shown and events are yielded before the surface is built, so the control exists
  // on screen when the surface starts reading it.
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "surface", wxDefaultPosition, wxSize(500, 300));
    m_control = new wxTextCtrl(m_frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_RICH2);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_control, 1, wxEXPAND);
    m_frame->SetSizer(sizer);
    m_frame->Show();
    YieldFor(std::chrono::milliseconds(100));
    m_surface = std::make_unique<WxTextSurface>(*m_control);
  }
  // The surface is built on the control, so it is released first, while the frame still owns the
  // control.
  void TearDown() override {
    m_surface.reset();
    delete m_frame;
  }

  // What the control itself shows at a position; no background of its own reads as white.
  Rgb ShownAt(int position) {
    wxTextAttr style;
    EXPECT_TRUE(m_control->GetStyle(position, style));
    if (!style.HasBackgroundColour()) {
      return White;
    }
    const wxColour colour = style.GetBackgroundColour();
    return {colour.Red(), colour.Green(), colour.Blue()};
  }

  // Every position of the control against the colours expected there.
  void ExpectControlShows(const std::vector<Rgb>& expected) {
    // The expected list must cover exactly the control's positions, no more and no fewer.
    ASSERT_EQ(static_cast<long>(expected.size()), m_control->GetLastPosition());
    for (int p = 0; p < static_cast<int>(expected.size()); ++p) {
      ASSERT_EQ(expected[p], ShownAt(p)) << "position " << p;
    }
  }

  // The surface must never answer a colour that the control does not show.
  void ExpectSurfaceAnswersWhatControlShows() {
    const int length = static_cast<int>(m_surface->GetText().size());
    ASSERT_EQ(length, m_control->GetLastPosition());
    for (int p = 0; p < length; ++p) {
      ASSERT_EQ(ShownAt(p), m_surface->GetBackground(p)) << "position " << p;
    }
    // The position just past the text must also read as white.
    EXPECT_EQ(White, m_surface->GetBackground(length));
  }

  wxFrame* m_frame = nullptr;
  wxTextCtrl* m_control = nullptr;
  std::unique_ptr<WxTextSurface> m_surface;
};

const std::string kText =
    "Une maison. Une maison, une autre maison.\nLe chat chante, le chat chantera.\n"
    "Maisons et chats: la maison du chat. Fin";

// Each round hides the control, whites the whole text and makes 60 random paints; the reference
// applies the same ranges so the last paint over a byte wins, and showing the control must
// reproduce it exactly.
TEST_F(WxTextSurfaceTest, HiddenPaintsReachTheControlWhenItIsShown) {
  m_control->SetValue(kText);
  const int length = static_cast<int>(kText.size());
  std::mt19937 random(7);
  std::vector<Rgb> reference(length, White);
  const Rgb colours[] = {
      White, Close, Distant, SearchedWord, Phrase, ColourHidden(HighlightKind::Close), MarkedNone};

  for (int round = 0; round < 3; ++round) {
    m_surface->Show(false);
    m_surface->PaintBackground(0, length, White);
    std::fill(reference.begin(), reference.end(), White);
    for (int i = 0; i < 60; ++i) {
      const int from = static_cast<int>(random() % length);
      // A range is 1 to 12 bytes long and is cut at the end of the text.
      const int to = std::min(length, from + 1 + static_cast<int>(random() % 12));
      const Rgb colour = colours[random() % std::size(colours)];
      m_surface->PaintBackground(from, to, colour);
      std::fill(reference.begin() + from, reference.begin() + to, colour);
    }
    ASSERT_FALSE(m_control->IsShown());
    m_surface->Show(true);
    ExpectControlShows(reference);
    for (int p = 0; p < length; ++p) {
      ASSERT_EQ(reference[p], m_surface->GetBackground(p));
    }
  }
}

// On a shown control the paint over 4 to 10 is visible immediately, and position 10 stays outside
// it.
TEST_F(WxTextSurfaceTest, PaintsOfAShownControlReachItAtOnce) {
  m_control->SetValue(kText);
  m_surface->PaintBackground(4, 10, Close);
  EXPECT_EQ(Close, ShownAt(4));
  EXPECT_EQ(Close, ShownAt(9));
  EXPECT_EQ(White, ShownAt(10));
}

// Changes made past the surface: new values, appended and typed text, a paste that drops
// the colours of an identical text, a paint by other code.
TEST_F(WxTextSurfaceTest, ChangesMadePastTheSurfaceNeverLeaveAStaleColour) {
  const int length = static_cast<int>(kText.size());
  // The whole run is painted inside one QuietRepaint: a white base, 5-byte ranges every 7 bytes,
  // and an overlapping range at 12 to 18.
  auto paintRun = [&] {
    QuietRepaint quiet(*m_surface);
    m_surface->PaintBackground(0, length, White);
    for (int from = 0; from + 5 < length; from += 7) {
      m_surface->PaintBackground(from, from + 5, Distant);
    }
    m_surface->PaintBackground(12, 18, Close);
  };
  const std::vector<std::function<void()>> edits = {
      [&] { m_control->SetValue(kText); },
      [&] { m_control->ChangeValue(kText); },
      [&] { m_control->AppendText(" et encore une maison"); },
      [&] {
        m_control->SetInsertionPoint(14);
        m_control->WriteText("grande ");
      },
      [&] { m_control->Remove(3, 20); },
      [&] { m_control->Replace(0, length, kText); },
      [&] { m_control->SetStyle(2, 30, wxTextAttr(wxNullColour, wxColour(1, 2, 3))); },
  };
  // Each edit starts from the same text and paint run; after the edit the surface must answer what
  // the control shows, and a second run must leave both in agreement again.
  for (std::size_t i = 0; i < edits.size(); ++i) {
    SCOPED_TRACE("edit " + std::to_string(i));
    m_control->SetValue(kText);
    EXPECT_EQ(kText, m_surface->GetText());
    paintRun();
    edits[i]();
    ExpectSurfaceAnswersWhatControlShows();
    // And the next run paints the control right, whatever the surface believed before.
    paintRun();
    ExpectSurfaceAnswersWhatControlShows();
  }
}

// GTK's paste inside one control copies the colours of the copied text with it, over those
// of the place it lands in: the surface reads what shows, and a later run repaints it
// exactly.
TEST_F(WxTextSurfaceTest, PastedColoursAreReadAndRepaintedExactly) {
  const std::string text = "Une maison, un chat. Une maison, une autre maison.";
  const int length = static_cast<int>(text.size());
  const Rgb phrase = Phrase;
  struct Case {
    const char* what;
    int copyFrom, copyTo;  // the copied word ("maison" or "chat", coloured)
    int pasteAt;
  };
  const Case cases[] = {
      {"into a word of another colour", 15, 19, 27},
      {"into a word of its own colour", 4, 10, 40},
      {"into white", 4, 10, 20},
      {"at the end of a coloured word", 15, 19, 31},
  };
  // The fixed paints place "maison" at 4 to 10, "chat" at 15 to 19, a third colour at 25 to 31 and
  // the tail from 37 to 50, which the copy and paste positions of the cases refer to.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_control->SetValue(text);
    m_surface->PaintBackground(0, length, White);
    m_surface->PaintBackground(4, 10, Close);
    m_surface->PaintBackground(15, 19, Distant);
    m_surface->PaintBackground(25, 31, SearchedWord);
    m_surface->PaintBackground(37, 50, Close);
    m_control->SetSelection(c.copyFrom, c.copyTo);
    m_control->Copy();
    m_control->SetInsertionPoint(c.pasteAt);
    m_control->Paste();
    // The paste is waited on until the text grows, since the control does not finish it inside
    // Paste.
    ASSERT_TRUE(YieldUntil([&] { return m_control->GetLastPosition() > length; }));
    ExpectSurfaceAnswersWhatControlShows();

    const int pastedLength = static_cast<int>(m_surface->GetText().size());
    // After the paste, a hidden repaint marks five bytes around the paste point over white, and
    // the shown control must then hold only that range in the phrase colour.
    m_surface->Show(false);
    m_surface->PaintBackground(0, pastedLength, White);
    m_surface->PaintBackground(c.pasteAt - 2, c.pasteAt + 3, phrase);
    m_surface->Show(true);
    std::vector<Rgb> expected(pastedLength, White);
    std::fill(expected.begin() + c.pasteAt - 2, expected.begin() + c.pasteAt + 3, phrase);
    ExpectControlShows(expected);
  }
}

// Paints made while hidden for the longer text must not reach the shorter text set before the
// control is shown again.
TEST_F(WxTextSurfaceTest, PaintsForAReplacedTextAreDropped) {
  m_control->SetValue(kText);
  m_surface->Show(false);
  m_surface->PaintBackground(0, static_cast<int>(kText.size()), Close);
  m_control->ChangeValue("court");
  m_surface->Show(true);
  ExpectSurfaceAnswersWhatControlShows();
  EXPECT_EQ(White, ShownAt(2));
}

// A control with its own background colour answers that colour where no paint was made, and this
// must hold after appended text and an outside style change.
TEST_F(WxTextSurfaceTest, AControlWithItsOwnBackgroundIsReadWithIt) {
  m_control->SetBackgroundColour(wxColour(246, 253, 255));
  m_control->SetValue(kText);
  EXPECT_EQ(WindowBackground, m_surface->GetBackground(3));
  m_control->AppendText(" et la suite");
  m_control->SetStyle(5, 9, wxTextAttr(wxNullColour, wxColour(255, 140, 140)));
  ExpectSurfaceAnswersWhatControlShows();
}

TEST_F(WxTextSurfaceTest, TheTextIsReadAsWindows1252Bytes) {
  const std::string bytes =
      "\x80 \xe9t\xe9 \x9c"
      "uvre \x81";
  // The control is given the bytes decoded as Windows-1252, and GetText must return the very same
  // bytes, including 0x80, 0x9C and 0x81.
  m_control->SetValue(cp1252::FromBytes(bytes));
  EXPECT_EQ(bytes, m_surface->GetText());
}

TEST_F(WxTextSurfaceTest, AQuietRepaintKeepsTheScrollPosition) {
  std::string longText;
  for (int line = 0; line < 400; ++line) {
    longText += "Ligne " + std::to_string(line) + " une maison, un chat.\n";
  }
  m_control->SetValue(longText);
  // The waits let the control lay out the 400 lines and scroll to the middle before its position
  // is read.
  YieldFor(std::chrono::milliseconds(300));
  m_control->ShowPosition(static_cast<long>(longText.size() / 2));
  YieldFor(std::chrono::milliseconds(100));
  const int scrolled = m_surface->GetScrollPos();
  ASSERT_GT(scrolled, 0);

  std::string lastWord;
  std::string topList;
  Configuration config;
  SetDefaultConfiguration(config);
  MemoryProgressGauge gauge;
  // A full analysis run paints the whole text, and afterwards the control must be shown and at the
  // same scroll position.
  ProcessText(config, gauge, lastWord, *m_surface, topList);
  YieldFor(std::chrono::milliseconds(100));
  EXPECT_EQ(scrolled, m_surface->GetScrollPos());
  EXPECT_TRUE(m_control->IsShown());
}

TEST_F(WxTextSurfaceTest, ASelectionScrollsTheControlToIt) {
  std::string longText;
  for (int line = 0; line < 400; ++line) {
    longText += "  1 : ligne\n";
  }
  m_control->SetValue(longText);
  YieldFor(std::chrono::milliseconds(300));
  ASSERT_EQ(0, m_surface->GetScrollPos());
  // A collapsed selection on the last character of 400 lines must eventually scroll the control
  // away from the top.
  m_surface->SetSelection(static_cast<int>(longText.size()) - 1,
                          static_cast<int>(longText.size()) - 1);
  EXPECT_TRUE(YieldUntil([&] { return m_surface->GetScrollPos() > 0; }));
}

// The program's actions on the real control end with exactly the colours of the same actions
// painted step by step in memory.
TEST_F(WxTextSurfaceTest, AnalysisOnTheControlEndsAsOnThePlainPainting) {
  // Twelve rounds with a fixed seed generate text and options; the same sequence of actions runs
  // on the control and on an in-memory surface, and their colours are compared after the analysis
  // and after the clicks.
  std::mt19937 random(11);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string text = GenerateRunText(random, 150);
    Configuration config = GenerateRunOptions(random);
    m_control->SetValue(cp1252::FromBytes(text));
    MemoryTextSurface memory(text);
    MemoryTextSurface memoryTopList;
    MemoryProgressGauge gauge;
    std::string lastWord, memoryLastWord, topList;

    ProcessText(config, gauge, lastWord, *m_surface, topList);
    // Both runs write into one top-list string, which is not checked in this test.
    ProcessText(config, gauge, memoryLastWord, memory, topList);
    ExpectControlShows(memory.Backgrounds());

    SelectWord(lastWord, *m_surface, memoryTopList, true, "maison", config, gauge);
    SelectWord(memoryLastWord, memory, memoryTopList, true, "maison", config, gauge);
    ToggleHiddenWord("chat", config, gauge, *m_surface);
    // The first toggle has already changed config's hidden list, so the memory toggle works from
    // its own copy with that list cleared.
    Configuration memoryConfig = config;
    memoryConfig.m_hiddenWords.clear();
    ToggleHiddenWord("chat", memoryConfig, gauge, memory);
    SelectWord(lastWord, *m_surface, memoryTopList, true, "chante", config, gauge);
    SelectWord(memoryLastWord, memory, memoryTopList, true, "chante", config, gauge);
    ExpectControlShows(memory.Backgrounds());
  }
}

// The top list is painted while it is shown, over the window's background colour, and its
// text is replaced by the program after every run.
TEST_F(WxTextSurfaceTest, TheTopListTakesItsMarksWhileShown) {
  // The window background is set before any text, so unpainted top-list bytes read as that colour.
  m_control->SetBackgroundColour(wxColour(246, 253, 255));
  std::mt19937 random(5);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string text = GenerateRunText(random, 300);
    const Configuration config = GenerateRunOptions(random);
    MemoryTextSurface editor(text);
    MemoryProgressGauge gauge;
    std::string lastWord, topListText;
    ProcessText(config, gauge, lastWord, editor, topListText);
    m_control->ChangeValue(cp1252::FromBytes(topListText));
    MemoryTextSurface memoryTopList(topListText);

    for (const char* word : {"maison", "chat"}) {
      // Even rounds scroll the top list on the click, odd rounds keep its place.
      const bool scroll = round % 2 == 0;
      // Both SelectWord calls start from the same previous word, so each undoes the same marks
      // before painting.
      std::string memoryLastWord = lastWord;
      SelectWord(lastWord, editor, *m_surface, scroll, word, config, gauge);
      SelectWord(memoryLastWord, editor, memoryTopList, scroll, word, config, gauge);
      ExpectControlShows(memoryTopList.Backgrounds());
    }
  }
}

// The positive values between the zeros, as runs that each went up.
std::vector<std::vector<int>> RisesBetweenZeros(const std::vector<int>& values) {
  // Starts with one empty run so that values before the first zero have a run of their own; a zero
  // starts a new run and empty runs are removed at the end, so {3, 5, 0, 0, 52, 60, 0} gives {{3,
  // 5}, {52, 60}}.
  std::vector<std::vector<int>> rises(1);
  for (int value : values) {
    if (value == 0) {
      rises.emplace_back();
    } else {
      // Within a run every value must be at least the previous one.
      EXPECT_TRUE(rises.back().empty() || rises.back().back() <= value) << value;
      rises.back().push_back(value);
    }
  }
  std::erase_if(rises, [](const std::vector<int>& rise) { return rise.empty(); });
  return rises;
}

// A click hides the editor, undoes the last word's marks, marks the new word and shows the
// editor again; the paints wait for it. The gauge goes through both passes' values as the
// paints reach the control: up within 1-49, back to 0, up within 50-99, and 0 at the end.
TEST_F(WxTextSurfaceTest, GaugeFollowsAClickAsItsPaintsReachTheEditor) {
  int rangesPainted = 0;
  auto* shown = new RecordingGauge(m_frame, rangesPainted);
  // The unary plus turns the captureless lambda into a plain function pointer that G_CALLBACK can
  // take; each applied tag adds one to rangesPainted.
  auto onApplyTag =
      +[](GtkTextBuffer*, GtkTextTag*, GtkTextIter*, GtkTextIter*, int* count) { ++*count; };
  std::string text;
  // 40000 alternating words, ten per line, make the painting long enough for the gauge to be set
  // several times within each pass.
  for (int i = 0; i < 40000; ++i) {
    text += i % 2 == 0 ? "maison" : "chat";
    text += i % 10 == 9 ? "\n" : " ";
  }
  m_control->SetValue(text);
  LiveGauge gauge(*shown);
  m_surface->SetPaintingProgress(&gauge);
  GtkTextBuffer* buffer = GtkTextBufferOf(*m_control);
  const gulong handler =
      g_signal_connect(buffer, "apply-tag", G_CALLBACK(onApplyTag), &rangesPainted);
  const Configuration config;
  MemoryTextSurface topList("");
  std::string lastWord;
  MemoryTextSurface memory(text);
  std::string memoryLastWord;
  const struct {
    const char* what;
    const char* word;
    std::vector<std::pair<int, int>> rises;  // the bounds of each pass' values
  } clicks[] = {
      {"the first click: a mark alone", "maison", {{50, 99}}},
      {"the next click: an undo, then a mark", "chat", {{1, 49}, {50, 99}}},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.what);
    // The same click in memory, from the same step of the shared counter.
    const int tick = GetProgressTick();
    MemoryProgressGauge inMemory;
    SelectWord(memoryLastWord, memory, topList, true, click.word, config, inMemory);
    SetProgressTick(tick);
    const std::size_t first = shown->Set().size();
    const int start = rangesPainted;
    SelectWord(lastWord, *m_surface, topList, true, click.word, config, gauge);
    // The values the shown gauge received are split into those before the first applied tag, those
    // during the painting and those after it.
    const GaugeAroundPainting values(*shown, first, start, rangesPainted);

    EXPECT_LE(values.before.size(), 1u) << "set before the first paint waited";
    const auto rises = RisesBetweenZeros(values.during);
    ASSERT_EQ(rises.size(), click.rises.size());
    for (std::size_t k = 0; k < rises.size(); ++k) {
      // Each pass must show at least five values, beginning no lower and ending no higher than its
      // bounds.
      EXPECT_GE(rises[k].size(), 5u) << "pass " << k;
      EXPECT_GE(rises[k].front(), click.rises[k].first) << "pass " << k;
      EXPECT_LE(rises[k].back(), click.rises[k].second) << "pass " << k;
    }
    EXPECT_NE(values.during.back(), 0) << "the end of the painting shows the 0";
    EXPECT_EQ(values.after, std::vector<int>{0});
    ExpectSetInOrder(values.All(), inMemory.Values());
  }
  // The signal handler and the painting gauge are removed before rangesPainted and gauge go out of
  // scope.
  g_signal_handler_disconnect(buffer, handler);
  m_surface->SetPaintingProgress(nullptr);
}

}  // namespace
