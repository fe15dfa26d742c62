// The main window's start and exit with a parameter file that no one writes by hand.
#include <string>

#include "main_window_fixture.h"
#include "parameters.h"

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
