// The main window's start and exit with option files that no one writes by hand, or with
// something else than a file under the option file's name.
#include <sys/stat.h>

#include <string>

#include <wx/textctrl.h>

#include "frame_main_fixture.h"
#include "reliability_testing.h"

// A text control refuses a text holding a NUL whole: the field would stay empty and the
// save at exit would lose the list.
TEST_F(FrameMainTest, ANulByteInAListKeepsTheListThroughItsField) {
  const std::string list("i yo\0u he she", 13);
  std::string file = DefaultFileBytes();
  const std::string defaultList = "i you he she it we they";
  file.replace(file.find(defaultList), defaultList.size(), list);
  WriteBytes("config.txt", file);

  CreateFrame();
  EXPECT_EQ(SkipWordsCtrl().GetValue(), wxString::FromUTF8("i yo\xE2\x90\x80u he she"));
  CloseFrame();

  EXPECT_EQ(ReadBytes("config.txt"), file);
}

// Opening a FIFO waits for someone to write into it: the window would never show.
TEST_F(FrameMainTest, AFifoOfThatNameIsNeitherWaitedOnNorReplaced) {
  ASSERT_EQ(mkfifo("config.txt", 0644), 0);
  {
    const Deadline deadline(30);
    CreateFrame();
    ShowFrame();
  }
  EXPECT_TRUE(m_frame->IsShownOnScreen());
  EXPECT_EQ(CloseDistanceCtrl().GetValue(), "100");
  EXPECT_EQ(SkipWordsCtrl().GetValue(), "i you he she it we they");
  CloseFrame();

  EXPECT_TRUE(IsFifo("config.txt"));
}
