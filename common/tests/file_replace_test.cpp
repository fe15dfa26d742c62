#include "file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "reliability_testing.h"
#include "scratch_folder.h"

namespace {

class ReplaceFileTest : public testing::Test {
 protected:
  ScratchFolder m_folder;
  const std::string m_file = m_folder.File("options.txt");
};

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// A writer who made the file private keeps it private.
TEST_F(ReplaceFileTest, TheFileKeepsItsPermissions) {
  for (const mode_t mode : {0600, 0660, 0604}) {
    WriteBytes(m_file, "old");
    ASSERT_EQ(chmod(m_file.c_str(), mode), 0);
    EXPECT_EQ(ReplaceFile(m_file, "new"), ReplaceOutcome::kReplaced) << std::oct << mode;
    EXPECT_EQ(ReadBytes(m_file), "new") << std::oct << mode;
    EXPECT_EQ(ModeOf(m_file), mode) << std::oct << mode;
  }
}

// In a folder with the sticky bit (as /tmp), no one but a file's owner may rename over it: the
// new content is written beside the file and cannot take its place.
TEST_F(ReplaceFileTest, ARenameThatFailsIsAFailure) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs a file of another user";
  }
  WriteBytes(m_file, "old");
  ASSERT_EQ(chmod(m_file.c_str(), 0666), 0);
  ASSERT_EQ(chmod(m_folder.Path().c_str(), 01777), 0);
  const int result = RunInChild(
      true, [this] { return ReplaceFile(m_file, "new") == ReplaceOutcome::kFailed ? 0 : 1; });
  if (result == kCannotDropRights) {
    GTEST_SKIP() << "cannot become an unprivileged user";
  }
  EXPECT_EQ(result, 0) << "the replace was reported as done";
  EXPECT_EQ(ReadBytes(m_file), "old");
  EXPECT_EQ(FolderListing(m_folder.Path()), "options.txt ") << "a temporary file was left";
}

}  // namespace
