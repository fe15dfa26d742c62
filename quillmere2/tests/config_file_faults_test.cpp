// "config.txt" under faults the other tests do not make: a disk that is really full, and
// files no one writes by hand (random bytes, one huge line, NUL bytes).
#include <string>

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "config_file.h"
#include "reliability_testing.h"

namespace {

class ConfigFileFaults : public testing::Test {
 protected:
  void Write(const std::string& bytes) const { m_folder.Write("config.txt", bytes); }

  ScratchFolder m_folder;
  const std::string m_dir = m_folder.Path();
  const std::string m_file = m_folder.File("config.txt");
};

bool IsClamped(const Configuration& config) {
  Configuration clamped = config;
  ClampConfiguration(clamped);
  return Fields(clamped) == Fields(config);
}

// The save at exit finds no byte left on the disk: the old options stay whole, no temporary
// file is left behind, and the program goes on (the child returns from the save).
TEST_F(ConfigFileFaults, FullDiskKeepsTheOldFile) {
  const int result = RunOnSmallDisk(m_dir, 256 * 1024, [this] {
    SaveConfiguration(DefaultOptions(), m_file);
    const std::string before = ReadBytes(m_file);
    FillDisk(m_dir);
    Configuration longer = DefaultOptions();
    longer.m_skipWords.assign(5000, "longerword");
    SaveConfiguration(longer, m_file);
    if (ReadBytes(m_file) != before) {
      return 1;
    }
    if (FolderListing(m_dir) != "config.txt filler ") {
      return 2;
    }
    return 0;
  });
  if (result == kNoSmallDisk) {
    GTEST_SKIP() << "this system lets no process mount a small file system";
  }
  EXPECT_EQ(result, 0) << "1: the old file changed, 2: a temporary file was left";
}

TEST_F(ConfigFileFaults, FilesNoOneWritesByHand) {
  SaveConfiguration(DefaultOptions(), m_file);
  const std::string defaults = ReadBytes(m_file);
  std::string manyWords = "m_skipWords =";
  for (int i = 0; i < 200000; ++i) {
    manyWords += " w" + std::to_string(i % 10);
  }
  struct Case {
    const char* name;
    std::string bytes;
    bool complete;
  } cases[] = {
      {"random bytes", RandomBytes(64 * 1024), false},
      {"one huge line", std::string(8 << 20, 'x'), false},
      {"one huge key line",
       ReplacedOnce(defaults, "m_skipWords = i you he she it we they", manyWords), true},
      {"NUL bytes",
       ReplacedOnce(ReplacedOnce(defaults, "m_closeDistance = 100",
                                 std::string("m_closeDistance = 2\0 50", 23)),
                    "m_skipWords = i you",
                    std::string("m_skip\0Words = x\nm_skipWords = a\0b c", 36)),
       true},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    Configuration loaded;
    EXPECT_EQ(LoadConfiguration(loaded, m_file), c.complete) << c.name;
    EXPECT_TRUE(IsClamped(loaded)) << c.name;
  }

  Configuration huge;
  Write(cases[2].bytes);
  ASSERT_TRUE(LoadConfiguration(huge, m_file));
  EXPECT_EQ(huge.m_skipWords.size(), 200000u);
  Configuration nul;
  Write(cases[3].bytes);
  ASSERT_TRUE(LoadConfiguration(nul, m_file));
  EXPECT_EQ(nul.m_closeDistance, 2);
  EXPECT_EQ(nul.m_skipWords,
            (WordList{std::string("a\0b", 3), "c", "he", "she", "it", "we", "they"}));
}

}  // namespace
