// Whole novels through the real window, as a writer works on one: paste, F5, clicks, F7.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "control_colours.h"
#include "corpus.h"
#include "cp1252.h"
#include "expect_dialog.h"
#include "memory_progress_gauge.h"
#include "memory_text_surface.h"
#include "process_text.h"
#include "scratch_folder.h"
#include "text_ctrl_custom.h"
#include "window_in_use_fixture.h"
#include "word_selection.h"

namespace {

using namespace HighlightScheme;

constexpr auto kNovelTimeout = std::chrono::seconds(30);

std::vector<Rgb> ControlColours(wxTextCtrl& control) {
  std::vector<Rgb> colours;
  ReadControlColours(control, [&](int from, int to, Rgb colour, bool) {
    colours.insert(colours.end(), to - from, colour);
  });
  return colours;
}

using NovelTest = WindowInUseTest;

// Every colour of both controls is compared with the same actions run on the text in memory,
// so the window is checked as the user's eye would: all of it, not a sample.
TEST_F(NovelTest, MadameBovaryProcessedClickedHiddenSkippedAndCounted) {
  const std::string novel = ReadPastedNovel("madame-bovary.fr.cp1252.txt");
  ASSERT_GT(novel.size(), 700000u);
  OpenWithText(novel);
  PressProcess(kNovelTimeout);

  Configuration config = CollectConfiguration();
  MemoryTextSurface editor(novel);
  MemoryTextSurface topList;
  MemoryProgressGauge gauge;
  std::string lastWord;
  std::string topListText;
  ProcessText(config, gauge, lastWord, editor, topListText);
  topList.SetText(topListText);
  EXPECT_EQ(cp1252::ToBytes(TopList().GetValue()), topListText);
  EXPECT_NE(topListText.find(" : bovary\n"), std::string::npos);
  EXPECT_EQ(ControlColours(MainText()), editor.Backgrounds());
  // The name, where it first stands as a repetition.
  long bovary = -1;
  std::optional<HighlightKind> kind;
  for (std::size_t at = novel.find("Bovary"); !kind; at = novel.find("Bovary", at + 1)) {
    ASSERT_NE(at, std::string::npos);
    bovary = static_cast<long>(at);
    kind = FindKind(editor.Backgrounds()[at], Kinds);
  }
  EXPECT_EQ(BackgroundAt(MainText(), bovary), ColourOf(*kind));

  m_person.ClickText(MainText(), bovary + 2);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "bovary"; }, kNovelTimeout));
  SelectWord(lastWord, editor, topList, true, "bovary", config, gauge);
  EXPECT_EQ(ControlColours(MainText()), editor.Backgrounds());
  EXPECT_EQ(ControlColours(TopList()), topList.Backgrounds());
  EXPECT_EQ(BackgroundAt(MainText(), bovary), ColourMarked(*kind));

  m_person.ClickText(MainText(), bovary + 2, wxMOD_ALT);
  ASSERT_TRUE(
      YieldUntil([this] { return HiddenWordsCtrl().GetValue() == "bovary"; }, kNovelTimeout));
  ToggleHiddenWord("bovary", config, gauge, editor);
  EXPECT_EQ(ControlColours(MainText()), editor.Backgrounds());
  // The hidden pass greys kind colours only: the marked name keeps its mark for now.
  EXPECT_EQ(BackgroundAt(MainText(), bovary), ColourMarked(*kind));

  const wxString skipBefore = SkipWordsCtrl().GetValue();
  m_person.ClickText(MainText(), bovary + 2, wxMOD_CONTROL);
  ASSERT_TRUE(YieldUntil([&] { return SkipWordsCtrl().GetValue() != skipBefore; }));
  EXPECT_EQ(SkipWordsCtrl().GetValue(), skipBefore + " bovary");
  EXPECT_EQ(HiddenWordsCtrl().GetValue(), "bovary");

  ShownMessage stats;
  wxTEST_DIALOG(
      {
        m_person.PressKey(MainText(), WXK_F7);
        YieldUntil([&] { return stats.times > 0; });
      },
      ExpectMessage(stats));
  const long newlines = std::count(novel.begin(), novel.end(), '\n');
  const long spaces = std::count(novel.begin(), novel.end(), ' ');
  const long letters = static_cast<long>(novel.size()) - newlines;
  EXPECT_EQ(
      stats.message,
      wxString::Format("%d words\n%ld letters (excluding spaces)\n%ld letters (including spaces)",
                       CountWords(novel), letters - spaces, letters));
}

// The picture of the window in the README: a novel processed and a word clicked. It is
// written only when asked for (QM_WRITE_SCREENSHOT set); otherwise the test only checks that
// the painting reaches the screen.
TEST_F(NovelTest, ScreenshotOfAProcessedNovelShowsItsColours) {
  const std::string novel = ReadPastedNovel("pride-and-prejudice.en.txt");
  const std::size_t start = novel.find("It is a truth universally acknowledged");
  ASSERT_NE(start, std::string::npos);
  const std::string text = novel.substr(start, novel.find("*** END OF", start) - start);
  OpenWithText(text);
  PressProcess(kNovelTimeout);
  m_person.ClickText(MainText(), static_cast<long>(text.find("Bennet")) + 2);
  ASSERT_TRUE(YieldUntil([this] { return LastWord() == "bennet"; }, kNovelTimeout));
  wxUIActionSimulator().MouseMove(0, 0);  // the pointer out of the picture
  YieldFor(std::chrono::milliseconds(500));

  const wxRect frame = m_frame->GetScreenRect();
  wxBitmap picture(frame.GetSize());
  {
    wxScreenDC screen;
    wxMemoryDC memory(picture);
    memory.Blit(0, 0, frame.width, frame.height, &screen, frame.x, frame.y);
  }
  const wxImage image = picture.ConvertToImage();
  int marked = 0;
  int close = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      const Rgb pixel{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
      if (pixel.r == 255 && pixel.g == 140) {
        ++marked;
      }
      if (pixel == Close) {
        ++close;
      }
    }
  }
  EXPECT_GT(marked, 100);
  EXPECT_GT(close, 100);

  if (std::getenv("QM_WRITE_SCREENSHOT") != nullptr) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
      wxImage::AddHandler(new wxPNGHandler);
    }
    EXPECT_TRUE(image.SaveFile(QM_SCREENSHOT_PATH, wxBITMAP_TYPE_PNG));
  }
}

}  // namespace
