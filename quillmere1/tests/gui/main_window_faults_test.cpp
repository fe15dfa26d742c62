// The main window's start and exit with a parameter file that no one writes by hand, or with
// something else than a file under its name.
#include <sys/stat.h>

#include <string>

#include "main_window_fixture.h"
#include "parameters.h"
#include "reliability_testing.h"

// A text control refuses a text holding a NUL whole: the field would stay empty and the save
// at exit would lose the list.
TEST_F(MainWindowTest, ANulByteInTheForgetListKeepsTheListThroughItsField) {
  Parameters parameters;
  parameters.m_wordsToForget = std::string("your yo\0urs ours", 16);
  parameters.SaveParameters("Quillmere.txt");
  const std::string file = ReadBytes("Quillmere.txt");

  OpenWindow();
  EXPECT_EQ(cp1252::ToBytes(ForgetListField().GetValue()), parameters.m_wordsToForget);
  CloseWindow();

  EXPECT_EQ(ReadBytes("Quillmere.txt"), file);
}

// Opening a FIFO waits for someone to write into it: the window would never show.
TEST_F(MainWindowTest, AFifoOfThatNameIsNeitherWaitedOnNorReplaced) {
  ASSERT_EQ(mkfifo("Quillmere.txt", 0644), 0);
  {
    const Deadline deadline(30);
    OpenShownWindow();
  }
  EXPECT_TRUE(Window().IsShownOnScreen());
  EXPECT_EQ(MinLettersField().GetValue(), "4");
  EXPECT_EQ(ForgetListField().GetValue(), "your yours ours them their");
  CloseWindow();

  EXPECT_TRUE(IsFifo("Quillmere.txt"));
}
