/*
 * Tests the parameter file: the exact bytes of the defaults, a saved record loading back, lenient
 * reading of values, clamping to ranges, and what a save does when its write fails, when the
 * folder refuses new files or when the path runs through symbolic links. The fixture gives each
 * test a scratch folder and the path of "Quillmere.txt" in it. Writes that fail half way are
 * provoked in child processes under a file size limit, so the test process itself is never capped.
 */
#include "parameters.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "reliability_testing.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Loading matches keys byte for byte, so these spellings, CRLF line ends and the missing final
// line end are what SaveParameters writes for a default record.
const std::string kDefaultFile =
    "\r\n# QUILLMERE PARAMETERS\r\n#\r\n\r\n# Words to process :\r\n"
    "Minimum number of letters = 4\r\nWords to forget = your yours ours them their\r\n\r\n"
    "# intermediate repetitions :\r\nNumber (intermediate repetitions) = 6\r\n"
    "Distance (intermediate repetitions) in letters = 1500\r\n\r\n# Small repetitions :\r\n"
    "Distance (small repetition) in letters = 100\r\n\r\n# Similar words :\r\n"
    "activate fonctionnality = 1\r\nNumber of letters of word beggining = 4\r\n"
    "Percentage of word beginning = 50";

// m_dir and m_file are declared after m_folder, so the folder exists before they read its path.
class ParameterFile : public ::testing::Test {
 protected:
  void Write(const std::string& bytes) const { WriteBytes(m_file, bytes); }
  std::string Read() const { return ReadBytes(m_file); }
  std::size_t FilesInDir() const {
    // The count of entries in the folder proves that no temporary file is left.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
  }

  ScratchFolder m_folder;
  const fs::path m_dir = m_folder.Path();
  const std::string m_file = m_folder.File("Quillmere.txt");
};

TEST_F(ParameterFile, DefaultsAreWrittenByteForByte) {
  Parameters().SaveParameters(m_file);
  EXPECT_EQ(Read(), kDefaultFile);
}

TEST_F(ParameterFile, SavedRecordLoadsBackUnchanged) {
  Parameters p;
  p.m_minLetters = 7;
  // Leading, inner and trailing blanks and a cp1252 é must all survive the round trip.
  p.m_wordsToForget = "  Tr\xE9s  et ";
  p.m_sameBeginningActive = 0;
  p.m_sameBeginningPercent = 100;
  p.SaveParameters(m_file);
  Parameters loaded;
  // The list is cleared first, so the loaded value can only come from the file.
  loaded.m_wordsToForget.clear();
  ASSERT_TRUE(loaded.LoadParameters(m_file));
  EXPECT_EQ(loaded.m_minLetters, 7);
  EXPECT_EQ(loaded.m_wordsToForget, "  Tr\xE9s  et ");
  EXPECT_EQ(loaded.m_sameBeginningActive, 0);
  EXPECT_EQ(loaded.m_sameBeginningPercent, 100);
}

TEST_F(ParameterFile, MissingFileLeavesRecordUntouchedAndUnclamped) {
  Parameters p;
  p.m_minLetters = 99;
  // A missing file returns false and leaves 99 as it was, with no clamp to the range.
  EXPECT_FALSE(p.LoadParameters(m_file));
  EXPECT_EQ(p.m_minLetters, 99);
}

TEST_F(ParameterFile, LoadEdgeCases) {
  // Only the first occurrence of from is replaced.
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    const char* what;
    std::string file;
    bool complete;
    // A pointer to an int member lets one table check a different field in each case.
    int Parameters::*field;
    int expected;
  } cases[] = {
      {"one below range", replace(kDefaultFile, "letters = 4", "letters = 1"), true,
       &Parameters::m_minLetters, 3},
      {"above range", replace(kDefaultFile, "letters = 1500", "letters = 99999"), true,
       &Parameters::m_intermediateDistance, 4000},
      {"switch 2", replace(kDefaultFile, "nnality = 1", "nnality = 2"), true,
       &Parameters::m_sameBeginningActive, 1},
      {"switch -1", replace(kDefaultFile, "nnality = 1", "nnality = -1"), true,
       &Parameters::m_sameBeginningActive, 0},
      {"letters as a number", replace(kDefaultFile, "beginning = 50", "beginning = abc"), true,
       &Parameters::m_sameBeginningPercent, 0},
      {"trailing text", replace(kDefaultFile, "repetitions) = 6", "repetitions) = 7 words"), true,
       &Parameters::m_intermediateNumber, 7},
      {"leading blanks and sign", replace(kDefaultFile, "repetitions) = 6", "repetitions) =  +8"),
       true, &Parameters::m_intermediateNumber, 8},
      {"beyond 32 bits", replace(kDefaultFile, "letters = 100", "letters = 99999999999999"), true,
       &Parameters::m_smallDistance, 400},
      {"LF line ends", replace(replace(kDefaultFile, "\r\n", "\n"), "letters = 4", "letters = 5"),
       true, &Parameters::m_minLetters, 5},
      {"first of two lines wins",
       replace(kDefaultFile, "\r\n# Words", "\r\nMinimum number of letters = 9\r\n# Words"), true,
       &Parameters::m_minLetters, 9},
      {"missing key", replace(kDefaultFile, "Percentage of word beginning = 50", ""), false,
       &Parameters::m_minLetters, 4},
      {"no blanks around =", replace(kDefaultFile, "letters = 4", "letters=4"), false,
       &Parameters::m_minLetters, 4},
      {"other case", replace(kDefaultFile, "activate", "Activate"), false,
       &Parameters::m_sameBeginningActive, 1},
      {"blank before key", replace(kDefaultFile, "\r\nMinimum", "\r\n Minimum"), false,
       &Parameters::m_minLetters, 4},
  };
  // Worked values: "letters = 1" clamps to 3, "99999" to 4000, "abc" reads as 0, "7 words" as 7,
  // and a number beyond 32 bits ends at 400. A key spelled otherwise leaves the load incomplete
  // and the field at its default.
  for (const Case& c : cases) {
    Write(c.file);
    Parameters p;
    EXPECT_EQ(p.LoadParameters(m_file), c.complete) << c.what;
    EXPECT_EQ(p.*c.field, c.expected) << c.what;
  }
}

TEST_F(ParameterFile, ListValuesKeepTheirBytes) {
  // The line "Words to forget = " is left with nothing after it, which loads as an empty list.
  const std::string empty =
      std::string(kDefaultFile).replace(kDefaultFile.find("your yours ours them their"), 26, "");
  Write(empty);
  Parameters p;
  EXPECT_TRUE(p.LoadParameters(m_file));
  EXPECT_EQ(p.m_wordsToForget, "");

  // A saved value holding CRLF reads back only up to its line end, "one".
  p.m_wordsToForget = "one\r\ntwo  ";
  p.SaveParameters(m_file);
  Parameters again;
  EXPECT_TRUE(again.LoadParameters(m_file));
  EXPECT_EQ(again.m_wordsToForget, "one");
}

TEST_F(ParameterFile, ReadFunctionsLeaveValueAloneWhenKeyIsMissing) {
  // The blank after 12 and the trailing blank of "a b " are kept in the file; "short" has no " =
  // ", so it is not a key.
  Write("\r\nMinimum number of letters = 12 \r\nWords to forget = a b \r\nshort");
  int number = -5;
  std::string text = "kept";
  EXPECT_TRUE(ReadParameterNumber(m_file, "Minimum number of letters", number));
  EXPECT_EQ(number, 12);
  EXPECT_TRUE(ReadParameterText(m_file, "Words to forget", text));
  EXPECT_EQ(text, "a b ");
  EXPECT_FALSE(ReadParameterNumber(m_file, "short", number));
  // The file does not exist, so the read fails.
  EXPECT_FALSE(ReadParameterText(m_file + ".none", "Words to forget", text));
  // The failed reads left both values as the earlier reads set them.
  EXPECT_EQ(number, 12);
  EXPECT_EQ(text, "a b ");
}

// The largest file a child may write, so a save fails half way as on a full disk.
void CapFileSize(rlim_t bytes) {
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the child.
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  // Soft and hard limits are both set.
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(ParameterFile, WriteThatFailsHalfWayKeepsTheOldFile) {
  // The old file is far longer than the 100 bytes allowed, so a save cut short cannot match it by
  // chance.
  const std::string old = kDefaultFile + std::string(4000, '#');
  Write(old);
  Parameters p;
  p.m_wordsToForget = std::string(5000, 'x');
  EXPECT_EQ(RunInChild(false,
                       [&] {
                         CapFileSize(100);
                         p.SaveParameters(m_file);
                         return 0;
                       }),
            0);
  // The cut-short save leaves the old bytes whole.
  EXPECT_EQ(Read(), old);
  EXPECT_EQ(FilesInDir(), 1u) << "the temporary file is removed";
}

// A folder where no file can be created: the file itself is writable, so it is written in
// place; a write there that is cut short puts the old bytes back.
TEST_F(ParameterFile, DirectoryWithoutWriteAccessWritesTheFileInPlace) {
  Write("old");
  // The file itself stays writable for everyone, so only its folder refuses the save.
  fs::permissions(m_file, fs::perms::all);
  // No one may create a file there, its owner included, so the folder refuses the new file
  // also when the tests do not run as root.
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  Parameters longer;
  longer.m_wordsToForget = std::string(5000, 'x');
  const int cutShort = RunInChild(true, [&] {
    CapFileSize(100);
    longer.SaveParameters(m_file);
    return 0;
  });
  // The child reports kCannotDropRights when it cannot run as an unprivileged user.
  if (cutShort == kCannotDropRights) {
    GTEST_SKIP() << "cannot become an unprivileged user";
  }
  EXPECT_EQ(cutShort, 0);
  // The in-place write was cut at 100 bytes, and the old three bytes are back.
  EXPECT_EQ(Read(), "old");

  EXPECT_EQ(RunInChild(true,
                       [&] {
                         Parameters().SaveParameters(m_file);
                         return 0;
                       }),
            0);
  // Without a cap the defaults are written in place and the folder still holds the one file.
  EXPECT_EQ(Read(), kDefaultFile);
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(ParameterFile, ReadOnlyFileIsKept) {
  Write("old");
  // Only read bits are left, so the save must leave "old" standing.
  fs::permissions(m_file, fs::perms::owner_read | fs::perms::group_read);
  Parameters().SaveParameters(m_file);
  EXPECT_EQ(Read(), "old");
}

TEST_F(ParameterFile, SaveThroughSymbolicLinkReplacesTheTarget) {
  Write("old");
  const fs::path link = m_dir / "link.txt";
  fs::create_symlink(m_file, link);
  Parameters().SaveParameters(link.string());
  // The link stays a link, and its target receives the new bytes.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(), kDefaultFile);
}

// A link that leads, through another link and a relative path, to a file not written yet.
TEST_F(ParameterFile, SaveThroughChainOfLinksCreatesTheFileAtItsEnd) {
  fs::create_directory(m_dir / "synced");
  // Relative link targets resolve from the link's folder, so the chain ends at
  // synced/Quillmere.txt.
  fs::create_symlink("synced/Quillmere.txt", m_dir / "middle.txt");
  fs::create_symlink("middle.txt", m_file);
  Parameters().SaveParameters(m_file);
  EXPECT_TRUE(fs::is_symlink(m_file));
  EXPECT_TRUE(fs::is_symlink(m_dir / "middle.txt"));
  EXPECT_EQ(ReadBytes((m_dir / "synced" / "Quillmere.txt").string()), kDefaultFile);
}

TEST(ClampParameters, BringsEachNumberIntoItsRange) {
  struct Case {
    int Parameters::*field;
    int value, expected;
  } cases[] = {
      {&Parameters::m_minLetters, 2, 3},
      {&Parameters::m_minLetters, 11, 10},
      {&Parameters::m_intermediateNumber, 0, 3},
      {&Parameters::m_intermediateNumber, 10, 10},
      {&Parameters::m_intermediateDistance, 199, 200},
      {&Parameters::m_smallDistance, 401, 400},
      {&Parameters::m_smallDistance, 5, 5},
      {&Parameters::m_sameBeginningActive, INT_MIN, 0},
      {&Parameters::m_sameBeginningLetters, 1, 2},
      {&Parameters::m_sameBeginningPercent, 101, 100},
      {&Parameters::m_sameBeginningPercent, -1, 0},
  };
  // Each case starts from defaults and changes one field: minLetters and intermediateNumber run
  // from 3 to 10, intermediateDistance starts at 200, smallDistance ends at 400, percent runs from
  // 0 to 100.
  for (const Case& c : cases) {
    Parameters p;
    p.*c.field = c.value;
    p.ClampParameters();
    EXPECT_EQ(p.*c.field, c.expected) << c.value;
  }
}

}  // namespace
