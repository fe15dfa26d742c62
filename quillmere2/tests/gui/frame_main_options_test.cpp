// The options' road: "config.txt" into the controls at start, the controls into the file at exit.
#include <filesystem>
#include <string>

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "frame_main_fixture.h"
#include "ids.h"

namespace {

// Putting a newline in front lets the first line match like any other. A line matches only as a
// whole line that ends in a newline, so "m_closeDistance = 10" does not match "m_closeDistance =
// 100". The file's last line matches only if the file ends with a newline.
bool HasLine(const std::string& file, const std::string& line) {
  return ("\n" + file).find("\n" + line + "\n") != std::string::npos;
}

// Only the first match of the line and its newline is erased. The match may start anywhere, not
// just at a line start. A line that is not found leaves the file as it was.
std::string WithoutLine(std::string file, const std::string& line) {
  const std::size_t at = file.find(line + "\n");
  return at == std::string::npos ? file : file.erase(at, line.size() + 1);
}

// Only the first occurrence is replaced. A `from` that is not found returns the file unchanged, so
// the test then runs on the defaults.
std::string Replaced(std::string file, const std::string& from, const std::string& to) {
  const std::size_t at = file.find(from);
  return at == std::string::npos ? file : file.replace(at, from.size(), to);
}

// For example, Words("skip", 3) gives "skip0 skip1 skip2", and a count of 0 or 1 gives just
// "skip0". The words are separated by single spaces, with none at either end.
std::string Words(const std::string& stem, int count) {
  std::string words = stem + "0";
  for (int i = 1; i < count; ++i) {
    words += " " + stem + std::to_string(i);
  }
  return words;
}

}  // namespace

TEST_F(FrameMainTest, FirstStartWritesTheDefaultsBeforeTheWindowShows) {
  // The fixture must start with no options file, or this is not a first start.
  ASSERT_FALSE(std::filesystem::exists("config.txt"));

  CreateFrame();

  // The defaults are written and loaded into the controls while the frame is still hidden.
  EXPECT_FALSE(m_frame->IsShown());
  EXPECT_EQ(ReadBytes("config.txt"), DefaultFileBytes());
  EXPECT_EQ(CloseDistanceCtrl().GetValue(), "100");
  EXPECT_EQ(SkipWordsCtrl().GetValue(), "i you he she it we they");
  EXPECT_EQ(PhrasesListCtrl().GetValue(), "example of phrase to search\nanother example");
  EXPECT_TRUE(CloseCheck().GetValue());
  EXPECT_FALSE(WordsCheck().GetValue());
  EXPECT_EQ(HiddenWordsCtrl().GetValue(), "");
}

TEST_F(FrameMainTest, AFileLackingOneKeyResetsEveryOptionAndIsRewritten) {
  std::string file = Replaced(DefaultFileBytes(), "m_closeDistance = 100", "m_closeDistance = 250");
  file = Replaced(file, "m_skipWords = i you", "m_skipWords = Mine you");
  // The two edits above let the test tell a reset of every option from a reset of only the missing
  // key.
  WriteBytes("config.txt", WithoutLine(file, "m_phrasesActive = 0"));

  CreateFrame();

  EXPECT_EQ(CloseDistanceCtrl().GetValue(), "100");
  EXPECT_EQ(SkipWordsCtrl().GetValue(), "i you he she it we they");
  // The file is rewritten with the defaults, so the two edited values are lost as well.
  EXPECT_EQ(ReadBytes("config.txt"), DefaultFileBytes());
}

TEST_F(FrameMainTest, ACompleteFileIsShownAsWrittenAndLeftAlone) {
  std::string file = Replaced(DefaultFileBytes(), "m_skipActive = 1", "m_skipActive = 0");
  file = Replaced(file, "m_skipWords = i you he she it we they", "m_skipWords = The Cat");
  file = Replaced(file, "m_distantDistance = 1500", "m_distantDistance = 7777777");
  WriteBytes("config.txt", file);

  CreateFrame();

  EXPECT_EQ(SkipWordsCtrl().GetValue(), "The Cat");
  EXPECT_FALSE(SkipCheck().GetValue());
  // A switch that is off greys its words field as soon as the file is loaded.
  EXPECT_FALSE(SkipWordsCtrl().IsEnabled());
  // Loading clamps; the clamped value has more digits than the field takes by typing.
  EXPECT_EQ(DistantDistanceCtrl().GetValue(), "999999");
  // The file is not rewritten, so it still holds 7777777 even though the field shows the clamped
  // value.
  EXPECT_EQ(ReadBytes("config.txt"), file);
}

TEST_F(FrameMainTest, OptionsTypedAndNeverProcessedAreSavedUnclampedAtExit) {
  CreateFrame();
  // ChangeValue sends no change event, so these values reach the file exactly as typed, without
  // being checked or clamped.
  CloseDistanceCtrl().ChangeValue("0");
  DistantNbCtrl().ChangeValue("-5");
  SamePercentCtrl().ChangeValue("400");
  WordsLetterMinCtrl().ChangeValue("ab");
  ClickSwitch(&CloseCheck());
  // The greyed distance is still saved, along with its unchecked value.
  ASSERT_FALSE(CloseDistanceCtrl().IsEnabled());
  SkipWordsCtrl().ChangeValue("The, Cat\nDog");
  PhrasesListCtrl().ChangeValue("Hello world!\n  Foo bar  ");
  HiddenWordsCtrl().ChangeValue("secret");

  CloseFrame();

  const std::string file = ReadBytes("config.txt");
  EXPECT_TRUE(HasLine(file, "m_closeActive = 0")) << file;
  EXPECT_TRUE(HasLine(file, "m_closeDistance = 0")) << file;
  EXPECT_TRUE(HasLine(file, "m_distantNb = -5")) << file;
  EXPECT_TRUE(HasLine(file, "m_samePercent = 400")) << file;
  // Text that is not a number, such as "ab", is saved as 0.
  EXPECT_TRUE(HasLine(file, "m_wordsLetterMin = 0")) << file;
  // Saving lowercases the words and turns commas and newlines into single spaces.
  EXPECT_TRUE(HasLine(file, "m_skipWords = the cat dog")) << file;
  // Saving drops the "!", trims each line and stores the newline as a backslash followed by n, so
  // the whole list fits on one line of the file.
  EXPECT_TRUE(HasLine(file, "m_phrasesList = hello world\\nfoo bar")) << file;
  // Hidden words are never written to the file.
  EXPECT_EQ(file.find("secret"), std::string::npos) << file;
}

// A close that takes long (a very long text) must not hold back the options: they are written
// when the close is asked for, once, before the window is taken down.
TEST_F(FrameMainTest, AskingToCloseSavesTheOptionsAtOnceAndOnlyOnce) {
  CreateFrame();
  ShowFrame();
  CloseDistanceCtrl().ChangeValue("321");
  // From here on the frame is reached only through the weak reference, which becomes null once the
  // frame is destroyed.
  wxWeakRef<FrameMain> frame(m_frame);
  m_frame = nullptr;

  frame->Close();

  // The frame still exists when Close returns, yet the file is already written.
  ASSERT_TRUE(frame);
  EXPECT_TRUE(HasLine(ReadBytes("config.txt"), "m_closeDistance = 321"));
  // The file is removed so the wait below can show that tearing down the frame does not write it a
  // second time.
  std::filesystem::remove("config.txt");
  ASSERT_TRUE(YieldUntil([&] { return !frame; }));
  EXPECT_FALSE(std::filesystem::exists("config.txt"));
}

TEST_F(FrameMainTest, WhatWasSavedAtExitComesBackAtTheNextStart) {
  CreateFrame();
  CloseDistanceCtrl().ChangeValue("321");
  WordsCheck().SetValue(true);
  WordsListCtrl().ChangeValue("very really");
  CloseFrame();

  CreateFrame();

  EXPECT_EQ(CloseDistanceCtrl().GetValue(), "321");
  EXPECT_TRUE(WordsCheck().GetValue());
  EXPECT_TRUE(WordsListCtrl().IsEnabled());
  EXPECT_EQ(WordsListCtrl().GetValue(), "very really");
}

TEST_F(FrameMainTest, QuitFromTheMenuSavesTheOptions) {
  CreateFrame();
  ShowFrame();
  CloseDistanceCtrl().ChangeValue("42");

  wxCommandEvent quit(wxEVT_MENU, ID_QUIT);
  // The menu event is handled directly. The frame may be destroyed later, so the file is polled
  // rather than read once.
  m_frame->GetEventHandler()->ProcessEvent(quit);
  m_frame = nullptr;

  EXPECT_TRUE(YieldUntil([] { return HasLine(ReadBytes("config.txt"), "m_closeDistance = 42"); }));
}

// The word lists wrap in their fields, the lowest of which holds two lines and its scroll bar.
TEST_F(FrameMainTest, WordListsWrapFromTheStartWithoutAToolkitWarning) {
  // Three hundred words make lines much wider than the fields, so they must wrap.
  const std::string skip = Words("skip", 300);
  const std::string search = Words("find", 300);
  std::string file = Replaced(DefaultFileBytes(), "m_skipWords = i you he she it we they",
                              "m_skipWords = " + skip);
  WriteBytes("config.txt", Replaced(file, "m_wordsList = said told", "m_wordsList = " + search));
  // Standard error is captured from before the frame is created, so warnings raised during
  // creation and showing are caught too.
  StandardErrorCapture errors;

  CreateFrame();
  ShowFrame();

  EXPECT_EQ(SkipWordsCtrl().GetValue(), skip);
  EXPECT_TRUE(WrapsWithinItsWidth(SkipWordsCtrl()));
  EXPECT_EQ(WordsListCtrl().GetValue(), search);
  EXPECT_TRUE(WrapsWithinItsWidth(WordsListCtrl()));
  EXPECT_EQ(errors.Text(), "");
}

// 100,000 words are shown in paragraphs that GTK wraps quickly; every one of them still counts
// and goes back to the file unchanged.
TEST_F(FrameMainTest, AHundredThousandWordsToSkipWrapAndAllCount) {
  const std::string skip = Words("skip", 100000);
  WriteBytes("config.txt", Replaced(DefaultFileBytes(), "m_skipWords = i you he she it we they",
                                    "m_skipWords = " + skip));

  CreateFrame();
  ShowFrame();

  EXPECT_TRUE(WrapsWithinItsWidth(SkipWordsCtrl()));
  const WordList read = CollectConfiguration().m_skipWords;
  // Each of the 100,000 words is read back as its own entry, so the last one has index 99999.
  ASSERT_EQ(read.size(), 100000u);
  EXPECT_EQ(read[99999], "skip99999");
  CloseFrame();
  // The whole list goes back into the file on one line, unchanged.
  EXPECT_TRUE(HasLine(ReadBytes("config.txt"), "m_skipWords = " + skip));
}
