// "Quillmere.txt" under faults the other tests do not make: a disk that is really full, files
// no one writes by hand (random bytes, one huge line, NUL bytes, lone CR line ends), and
// something else than a file under its name.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parameters.h"
#include "reliability_testing.h"

namespace {

class ParameterFileFaults : public testing::Test {
 protected:
  void Write(const std::string& bytes) const { m_folder.Write("Quillmere.txt", bytes); }

  ScratchFolder m_folder;
  const std::string m_dir = m_folder.Path();
  const std::string m_file = m_folder.File("Quillmere.txt");
};

// The save at exit finds no byte left on the disk: the old parameters stay whole, no
// temporary file is left behind, and the program goes on (the child returns from the save).
TEST_F(ParameterFileFaults, FullDiskKeepsTheOldFile) {
  const int result = RunOnSmallDisk(m_dir, 256 * 1024, [this] {
    Parameters().SaveParameters(m_file);
    const std::string before = ReadBytes(m_file);
    FillDisk(m_dir);
    Parameters longer;
    longer.m_wordsToForget = std::string(50000, 'w');
    longer.SaveParameters(m_file);
    if (ReadBytes(m_file) != before) {
      return 1;
    }
    if (FolderListing(m_dir) != "Quillmere.txt filler ") {
      return 2;
    }
    return 0;
  });
  if (result == kNoSmallDisk) {
    GTEST_SKIP() << "this system lets no process mount a small file system";
  }
  EXPECT_EQ(result, 0) << "1: the old file changed, 2: a temporary file was left";
}

TEST_F(ParameterFileFaults, FilesNoOneWritesByHand) {
  Parameters().SaveParameters(m_file);
  const std::string defaults = ReadBytes(m_file);
  const std::string longList(4 << 20, 'w');
  std::string crOnly = defaults;
  std::erase(crOnly, '\n');
  struct Case {
    const char* name;
    std::string bytes;
    bool complete;
  } cases[] = {
      {"random bytes", RandomBytes(64 * 1024), false},
      {"one huge line", std::string(8 << 20, 'x'), false},
      {"one huge key line", ReplacedOnce(defaults, "your yours ours them their", longList), true},
      {"NUL bytes",
       ReplacedOnce(ReplacedOnce(defaults, "letters = 4", std::string("letters = 5\0 9", 14)),
                    "yours ours", std::string("yo\0urs", 6)),
       true},
      // A line ends at LF alone: the whole file is one line, which begins with its CR.
      {"lone CR line ends", crOnly, false},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    Parameters loaded;
    EXPECT_EQ(loaded.LoadParameters(m_file), c.complete) << c.name;
    Parameters clamped = loaded;
    clamped.ClampParameters();
    EXPECT_EQ(loaded.m_minLetters, clamped.m_minLetters) << c.name;
    EXPECT_EQ(loaded.m_intermediateNumber, clamped.m_intermediateNumber) << c.name;
  }

  Parameters huge;
  Write(cases[2].bytes);
  ASSERT_TRUE(huge.LoadParameters(m_file));
  EXPECT_EQ(huge.m_wordsToForget, longList);
  Parameters nul;
  Write(cases[3].bytes);
  ASSERT_TRUE(nul.LoadParameters(m_file));
  EXPECT_EQ(nul.m_minLetters, 5);
  EXPECT_EQ(nul.m_wordsToForget, std::string("your yo\0urs them their", 22));
}

// A FIFO of that name would hold the start in its open for ever, a device could be read
// without end: neither is read, and neither is replaced by a file or written; a folder stays.
TEST_F(ParameterFileFaults, WhatIsNotAFileIsNeitherReadNorReplaced) {
  std::vector<NotAFile> things = NotFiles();
  things.push_back({"a folder",
                    [](const std::string& path) { return std::filesystem::create_directory(path); },
                    [](const std::string& path) { return std::filesystem::is_directory(path); }});
  for (const NotAFile& thing : things) {
    const std::string dir = m_folder.File(thing.what);
    std::filesystem::create_directory(dir);
    const std::string file = dir + "/Quillmere.txt";
    if (!thing.make(file)) {
      std::fprintf(stderr, "skipped: this system does not let the test make %s\n", thing.what);
      continue;
    }
    const std::string listing = FolderListing(dir);
    const Deadline deadline(10);
    Parameters parameters;
    parameters.m_minLetters = 99;
    EXPECT_FALSE(parameters.LoadParameters(file)) << thing.what;
    EXPECT_EQ(parameters.m_minLetters, 99) << thing.what;
    parameters.SaveParameters(file);
    EXPECT_TRUE(thing.isKept(file)) << thing.what;
    EXPECT_EQ(FolderListing(dir), listing) << thing.what;
  }
}

// A terminal opened as the program's first (it has none when started from the desktop) would
// become its own: a link to one is neither opened nor replaced.
TEST_F(ParameterFileFaults, LinkToATerminalIsLeftAsItStands) {
  const int result = RunWithTerminalUnder(m_file, [this] {
    Parameters parameters;
    parameters.m_minLetters = 99;
    const bool loaded = parameters.LoadParameters(m_file);
    parameters.SaveParameters(m_file);
    return !loaded && parameters.m_minLetters == 99;
  });
  if (result == kNoTerminal) {
    GTEST_SKIP() << "this system gives no pseudo-terminal";
  }
  EXPECT_EQ(result, kTerminalLeftAlone)
      << "1: read, 2: taken as the program's terminal, 3: opened, 4: the link changed";
}

}  // namespace
