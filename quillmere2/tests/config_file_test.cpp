/*
 * Checks that SaveConfiguration writes the options file byte for byte and that LoadConfiguration
 * reads it back, hand edits and faults included. Each ConfigFile test gets a scratch folder
 * holding the path of a "config.txt". SavedBytes and SavedAndLoaded run a record through a save,
 * or a save and a load. LoggedErrors collects the errors a save or load sends to the toolkit's
 * log, so tests can check the exact message. Cases that need fewer rights, a size limit or a
 * terminal run in a child process and are skipped where the system cannot set them up. The last
 * tests call the line readers ReadConfigInt, FindConfigValue and ReadConfigWordList directly.
 */
#include "config_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "analysis_test_support.h"
#include "reliability_testing.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The exact bytes a save of DefaultOptions() writes, which most cases below edit. A list of
// phrases is one line whose phrases are joined by the two characters backslash and n, and the file
// ends with an extra CR LF after the last key's line.
const std::string kDefaultFile =
    "// Quillmere 2 configuration file\n"
    "m_skipActive = 1\n"
    "m_skipNbLettersMin = 4\n"
    "m_skipNbLettersMax = 99\n"
    "m_skipWords = i you he she it we they\n"
    "\n"
    "m_sameActive = 1\n"
    "m_sameNbLetters = 4\n"
    "m_samePercent = 50\n"
    "\n"
    "m_closeActive = 1\n"
    "m_closeDistance = 100\n"
    "\n"
    "m_distantActive = 1\n"
    "m_distantNb = 6\n"
    "m_distantDistance = 1500\n"
    "\n"
    "m_wordsActive = 0\n"
    "m_wordsLetterMin = 99\n"
    "m_wordsLetterMax = 99\n"
    "m_wordsList = said told\n"
    "m_wordsPartsList = able ation\n"
    "\n"
    "m_phrasesActive = 0\n"
    "m_phrasesList = example of phrase to search\\nanother example\n"
    "\r\n";

// The default file with its first occurrence of `from` replaced.
std::string DefaultFileWith(const std::string& from, const std::string& to) {
  std::string text = kDefaultFile;
  const auto at = text.find(from);
  // A pattern that is not found fails the test here instead of quietly leaving the defaults
  // unchanged, which would make a case test nothing.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Replaces each `from` character with `to`, e.g. "a\nb" with '\n' and "\r\n" gives "a\r\nb".
// Applied to kDefaultFile, its final "\r\n" becomes "\r\r\n".
std::string ReplacedEverywhere(std::string text, char from, const std::string& to) {
  std::string out;
  for (char c : text) {
    out += c == from ? to : std::string(1, c);
  }
  return out;
}

// Keeps the errors sent to the toolkit's log while it lives, and still shows them.
class LoggedErrors : public wxLog {
 public:
  // Installs itself as the active log target and keeps the one it displaced, which the destructor
  // puts back. Only errors logged while the object lives are counted, so tests create it after
  // their setup.
  LoggedErrors() : m_previous(wxLog::SetActiveTarget(this)) {}
  ~LoggedErrors() override { wxLog::SetActiveTarget(m_previous); }
  int Count() const { return static_cast<int>(m_errors.size()); }
  const std::vector<std::string>& Errors() const { return m_errors; }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message,
                   const wxLogRecordInfo& info) override {
    // Only error-level records are kept. Every record still goes on to the base class, which
    // formats it and passes the text to DoLogTextAtLevel below.
    if (level == wxLOG_Error) {
      m_errors.emplace_back(message.utf8_str());
    }
    wxLog::DoLogRecord(level, message, info);
  }
  void DoLogTextAtLevel(wxLogLevel, const wxString& text) override {
    // Writes each formatted message to stderr, so errors stay visible in the test output as well
    // as being counted.
    std::fprintf(stderr, "%s\n", static_cast<const char*>(text.utf8_str()));
  }

 private:
  wxLog* m_previous;
  std::vector<std::string> m_errors;
};

class ConfigFile : public testing::Test {
 protected:
  void WriteFile(const std::string& bytes) const { WriteBytes(m_file, bytes); }
  std::string ReadFile() const { return ReadBytes(m_file); }
  std::string SavedBytes(const Configuration& config) const {
    SaveConfiguration(config, m_file);
    return ReadFile();
  }
  Configuration SavedAndLoaded(const Configuration& config) const {
    SaveConfiguration(config, m_file);
    Configuration loaded;
    // A load that reports an incomplete file fails the test, but the record it partly filled is
    // still returned for the caller's checks.
    EXPECT_TRUE(LoadConfiguration(loaded, m_file));
    return loaded;
  }

  // Declared before m_dir and m_file, which are initialised from it; members are initialised in
  // declaration order, so this order must stay.
  ScratchFolder m_folder;
  const fs::path m_dir = m_folder.Path();
  const std::string m_file = m_folder.File("config.txt");
};

TEST_F(ConfigFile, DefaultsAreSavedAsTheTwentySixLines) {
  EXPECT_EQ(SavedBytes(DefaultOptions()), kDefaultFile);
}

TEST_F(ConfigFile, SavedDefaultsLoadBack) {
  EXPECT_EQ(Fields(SavedAndLoaded(DefaultOptions())), Fields(DefaultOptions()));
}

TEST_F(ConfigFile, SaveReplacesALongerFileWhole) {
  // 5000 junk bytes and a line feed in front of the defaults: the exact comparison proves no tail
  // of the longer old file survives the save.
  WriteFile(std::string(5000, 'x') + "\n" + kDefaultFile);
  EXPECT_EQ(SavedBytes(DefaultOptions()), kDefaultFile);
}

TEST_F(ConfigFile, Windows1252BytesSurviveSaveAndLoad) {
  Configuration config = DefaultOptions();
  std::string everyHighByte;
  // Builds the 128 bytes 0x80 to 0xFF in order as one word.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    everyHighByte += static_cast<char>(byte);
  }
  // 0xA0 is a no-break space, not a separator of the file.
  config.m_skipWords = {"\x80\x81\x8A\x8D\x8F\x90\x93\x94\x9C\x9D", "caf\xE9", everyHighByte};
  config.m_phrasesList = {"\x93quoted\x94 phrase \x96 dash"};
  const Configuration loaded = SavedAndLoaded(config);
  // Exact equality: no high byte is converted, dropped or taken as a separator in either
  // direction.
  EXPECT_EQ(loaded.m_skipWords, config.m_skipWords);
  EXPECT_EQ(loaded.m_phrasesList, config.m_phrasesList);
}

TEST_F(ConfigFile, ListsAreWrittenAsTheyRead) {
  // Each case gives the items written, the line the save must contain, and the list a load
  // returns. Empty items become doubled blanks on write and disappear on read. A phrase that holds
  // a backslash-n pair is split on load, e.g. {"one\\ntwo", "three four"} reads back as three
  // phrases.
  const struct {
    WordList Configuration::*list;
    WordList items;
    std::string line;
    WordList readBack;
  } cases[] = {
      {&Configuration::m_skipWords, {}, "m_skipWords = \n", {}},
      {&Configuration::m_skipWords, {"a", "", "b"}, "m_skipWords = a  b\n", {"a", "b"}},
      {&Configuration::m_wordsList, {"", "a"}, "m_wordsList =  a\n", {"a"}},
      {&Configuration::m_phrasesList, {}, "m_phrasesList = \n", {}},
      {&Configuration::m_phrasesList,
       {"one\\ntwo", "three four"},
       "m_phrasesList = one\\ntwo\\nthree four\n",
       {"one", "two", "three four"}},
  };
  for (const auto& c : cases) {
    Configuration config = DefaultOptions();
    // A pointer to member lets one loop cover three different lists.
    config.*c.list = c.items;
    // Searching with a leading line feed matches the line only where it starts, not inside a
    // longer key or value.
    EXPECT_NE(SavedBytes(config).find("\n" + c.line), std::string::npos) << c.line;
    Configuration loaded;
    EXPECT_TRUE(LoadConfiguration(loaded, m_file));
    EXPECT_EQ(loaded.*c.list, c.readBack) << c.line;
  }
}

TEST_F(ConfigFile, NumbersAreWrittenUnclampedAndClampedOnLoad) {
  Configuration config = DefaultOptions();
  config.m_distantNb = -5;
  config.m_closeDistance = INT_MAX;
  config.m_samePercent = INT_MIN;
  const std::string bytes = SavedBytes(config);
  // Saving does not clamp: the written text is the raw int, INT_MIN included.
  EXPECT_NE(bytes.find("\nm_distantNb = -5\n"), std::string::npos);
  EXPECT_NE(bytes.find("\nm_closeDistance = 2147483647\n"), std::string::npos);
  EXPECT_NE(bytes.find("\nm_samePercent = -2147483648\n"), std::string::npos);
  Configuration loaded;
  EXPECT_TRUE(LoadConfiguration(loaded, m_file));
  // On load the same values are clamped: -5 becomes 2, INT_MAX becomes 999999, and INT_MIN in
  // m_samePercent becomes 0.
  EXPECT_EQ(loaded.m_distantNb, 2);
  EXPECT_EQ(loaded.m_closeDistance, 999999);
  EXPECT_EQ(loaded.m_samePercent, 0);
}

TEST_F(ConfigFile, HiddenWordsAreNeverWritten) {
  Configuration config = DefaultOptions();
  config.m_hiddenWords = {"secret", "words"};
  EXPECT_EQ(SavedBytes(config), kDefaultFile);
}

TEST_F(ConfigFile, LoadReadsHandEditedFiles) {
  auto withList = [](WordList Configuration::*list, WordList items) {
    return [=](Configuration& c) { c.*list = items; };
  };
  auto withInt = [](int Configuration::*field, int value) {
    return [=](Configuration& c) { c.*field = value; };
  };
  auto same = [](Configuration&) {};
  // Each case gives a file, whether the load must report it complete, and the change to the
  // defaults the loaded record must show. The cases show the rules the loader keeps. A key is
  // recognised only with exactly one blank before and at least one after "=". The first of two
  // copies wins, and a missing key makes the load incomplete. A number is read as far as its
  // digits go and then clamped.
  const struct {
    const char* what;
    std::string file;
    bool loaded;
    std::function<void(Configuration&)> expectedChange;
  } cases[] = {
      {"CR LF line ends", ReplacedEverywhere(kDefaultFile, '\n', "\r\n"), true, same},
      {"lone CR line ends", ReplacedEverywhere(kDefaultFile, '\n', "\r"), true, same},
      {"no final line end", kDefaultFile.substr(0, kDefaultFile.size() - 3), true, same},
      {"byte-order mark joins the header", "\xEF\xBB\xBF" + kDefaultFile, true, same},
      {"byte-order mark hides the first key",
       "\xEF\xBB\xBF" + kDefaultFile.substr(kDefaultFile.find('\n') + 1), false, same},
      {"no header, any order",
       "m_phrasesList = example of phrase to search\\nanother example\n"
       "m_phrasesActive = 0\nm_wordsPartsList = able ation\nm_wordsList = said told\n"
       "m_wordsLetterMax = 99\nm_wordsLetterMin = 99\nm_wordsActive = 0\n"
       "// a comment\nm_distantDistance = 1500\nm_distantNb = 6\nm_distantActive = 1\n"
       "m_closeDistance = 100\nm_closeActive = 1\nm_samePercent = 50\n"
       "m_sameNbLetters = 4\nm_sameActive = 1\nm_skipWords = i you he she it we they\n"
       "m_skipNbLettersMax = 99\nm_skipNbLettersMin = 4\nm_skipActive = 1",
       true, same},
      {"doubled key, first wins",
       DefaultFileWith("m_closeDistance = 100\n", "m_closeDistance = 7\nm_closeDistance = 100\n"),
       true, withInt(&Configuration::m_closeDistance, 7)},
      {"missing key", DefaultFileWith("m_closeActive = 1\n", ""), false, same},
      {"first key missing", DefaultFileWith("m_skipActive = 1\n", ""), false, same},
      {"last key missing",
       DefaultFileWith("m_phrasesList = example of phrase to search\\nanother example\n", ""),
       false, same},
      {"no blank before =", DefaultFileWith("m_skipActive = 1", "m_skipActive= 1"), false, same},
      {"no blank after =", DefaultFileWith("m_skipActive = 1", "m_skipActive =1"), false, same},
      {"two blanks before =", DefaultFileWith("m_skipActive = 1", "m_skipActive  = 1"), false,
       same},
      {"number then text",
       DefaultFileWith("m_closeDistance = 100", "m_closeDistance = 250 letters"), true,
       withInt(&Configuration::m_closeDistance, 250)},
      {"two blanks after =", DefaultFileWith("m_closeDistance = 100", "m_closeDistance =  250"),
       true, withInt(&Configuration::m_closeDistance, 250)},
      {"no digits", DefaultFileWith("m_closeDistance = 100", "m_closeDistance = abc"), true,
       withInt(&Configuration::m_closeDistance, 1)},
      {"below its range", DefaultFileWith("m_distantNb = 6", "m_distantNb = 1"), true,
       withInt(&Configuration::m_distantNb, 2)},
      {"above its range", DefaultFileWith("m_samePercent = 50", "m_samePercent = 400"), true,
       withInt(&Configuration::m_samePercent, 100)},
      {"beyond 32 bits",
       DefaultFileWith("m_closeDistance = 100", "m_closeDistance = 99999999999999999999"), true,
       withInt(&Configuration::m_closeDistance, 999999)},
      {"empty but found",
       DefaultFileWith("m_skipWords = i you he she it we they", "m_skipWords = "), true,
       withList(&Configuration::m_skipWords, {})},
      {"no blank, so missing",
       DefaultFileWith("m_skipWords = i you he she it we they", "m_skipWords ="), false,
       withList(&Configuration::m_skipWords, {})},
      {"capitals kept, empty piece dropped",
       DefaultFileWith("m_skipWords = i you he she it we they", "m_skipWords = The  A"), true,
       withList(&Configuration::m_skipWords, {"The", "A"})},
      {"a tab is no separator",
       DefaultFileWith("m_wordsList = said told", "m_wordsList = said\ttold ,x"), true,
       withList(&Configuration::m_wordsList, {"said\ttold", ",x"})},
      {"empty phrase dropped",
       DefaultFileWith("m_phrasesList = example of phrase to search\\nanother example",
                       "m_phrasesList = one two\\n\\nthree"),
       true, withList(&Configuration::m_phrasesList, {"one two", "three"})},
  };
  for (const auto& c : cases) {
    WriteFile(c.file);
    Configuration expected = DefaultOptions();
    c.expectedChange(expected);
    Configuration loaded;
    EXPECT_EQ(LoadConfiguration(loaded, m_file), c.loaded) << c.what;
    // Fields are compared only when the load reports a complete file; an incomplete load fills
    // some fields and leaves others.
    if (c.loaded) {
      EXPECT_EQ(Fields(loaded), Fields(expected)) << c.what;
    }
  }
}

TEST_F(ConfigFile, FailedLoadStillReadsThePresentKeys) {
  // The file stops just before m_closeActive, so every key from there on is missing.
  WriteFile(kDefaultFile.substr(0, kDefaultFile.find("m_closeActive")));
  Configuration loaded;
  // Set to a non-default value so the check below shows a missing key leaves the field as it was,
  // not reset to its default.
  loaded.m_phrasesActive = 1;
  EXPECT_FALSE(LoadConfiguration(loaded, m_file));
  EXPECT_EQ(loaded.m_skipWords, DefaultOptions().m_skipWords);
  EXPECT_EQ(loaded.m_samePercent, 50);
  EXPECT_EQ(loaded.m_phrasesActive, 1);  // missing: left as it was
  EXPECT_EQ(loaded.m_distantNb, 2);      // missing, and clamped all the same
}

// Unlike the cut-short file above, a source with no lines leaves every field as it was, clamping
// included, so m_distantNb keeps 1000.
TEST_F(ConfigFile, LoadWithoutLinesLeavesTheRecordAlone) {
  Configuration untouched;
  untouched.m_distantNb = 1000;
  untouched.m_skipWords = {"kept"};
  const struct {
    const char* what;
    std::function<void()> prepare;
  } cases[] = {
      {"missing file", [] {}},
      {"empty file", [this] { WriteFile(""); }},
      {"a directory of that name", [this] { fs::create_directory(m_file); }},
  };
  for (const auto& c : cases) {
    // A previous case may have left a directory at this path, so the path is cleared before each
    // case.
    fs::remove_all(m_file);
    c.prepare();
    Configuration config = untouched;
    EXPECT_FALSE(LoadConfiguration(config, m_file)) << c.what;
    EXPECT_EQ(Fields(config), Fields(untouched)) << c.what;
  }
}

TEST_F(ConfigFile, HeaderAloneIsIncomplete) {
  // The header line alone is no key, so every key is missing.
  WriteFile("// Quillmere 2 configuration file\n");
  Configuration config;
  EXPECT_FALSE(LoadConfiguration(config, m_file));
}

TEST_F(ConfigFile, ReadOnlyFileIsLeftAsItWas) {
  const std::string old = "m_skipActive = 0\n";
  WriteFile(old);
  // Read-only for everyone; the checks below expect exactly one logged error, unchanged bytes and
  // these same permission bits.
  fs::permissions(m_file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  LoggedErrors errors;
  SaveConfiguration(DefaultOptions(), m_file);
  EXPECT_EQ(ReadFile(), old);
  EXPECT_EQ(errors.Count(), 1);
  // Masking with perms::all compares only the permission bits, not special bits such as
  // set-user-ID.
  EXPECT_EQ(fs::status(m_file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(ConfigFile, DirectoryOfThatNameIsReportedAndKept) {
  fs::create_directory(m_file);
  LoggedErrors errors;
  SaveConfiguration(DefaultOptions(), m_file);
  EXPECT_TRUE(fs::is_directory(m_file));
  // The whole message is compared, so its wording and the quoting of the path are part of the
  // behaviour under test.
  EXPECT_EQ(errors.Errors(), std::vector<std::string>{"The options were not saved: \"" + m_file +
                                                      "\" is a folder."});
}

// A FIFO of that name would hold the start in its open for ever, a device could be read
// without end: neither is read, and neither is replaced by a file or written.
TEST_F(ConfigFile, WhatIsNotAFileIsNeitherReadNorReplaced) {
  for (const NotAFile& thing : NotFiles()) {
    const fs::path dir = m_dir / thing.what;
    fs::create_directory(dir);
    const std::string file = (dir / "config.txt").string();
    // Something this system will not let the test create is skipped with a note, not failed.
    if (!thing.make(file)) {
      std::fprintf(stderr, "skipped: this system does not let the test make %s\n", thing.what);
      continue;
    }
    // Listed before the load and save, so the comparison at the end shows that nothing was created
    // beside or in place of it.
    const std::string listing = FolderListing(dir.string());
    const Deadline deadline(10);
    Configuration config;
    config.m_distantNb = 1000;
    EXPECT_FALSE(LoadConfiguration(config, file)) << thing.what;
    EXPECT_EQ(config.m_distantNb, 1000) << thing.what;
    LoggedErrors errors;
    SaveConfiguration(DefaultOptions(), file);
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"The options were not saved: \"" + file +
                                                        "\" is not a file."})
        << thing.what;
    EXPECT_TRUE(thing.isKept(file)) << thing.what;
    EXPECT_EQ(FolderListing(dir.string()), listing) << thing.what;
  }
}

// A terminal opened as the program's first (it has none when started from the desktop) would
// become its own: a link to one is neither opened nor replaced.
TEST_F(ConfigFile, LinkToATerminalIsLeftAsItStands) {
  const int result = RunWithTerminalUnder(m_file, [this] {
    Configuration config;
    config.m_distantNb = 1000;
    LoggedErrors errors;
    const bool loaded = LoadConfiguration(config, m_file);
    SaveConfiguration(DefaultOptions(), m_file);
    return !loaded && config.m_distantNb == 1000 &&
           errors.Errors() == std::vector<std::string>{"The options were not saved: \"" + m_file +
                                                       "\" is not a file."};
  });
  if (result == kNoTerminal) {
    GTEST_SKIP() << "this system gives no pseudo-terminal";
  }
  // The child's code tells which rule broke, as the message spells out.
  EXPECT_EQ(result, kTerminalLeftAlone)
      << "1: read or saved, 2: taken as the program's terminal, 3: opened, 4: the link changed";
}

// The writer hears of options that are there but cannot be read; the defaults then apply.
TEST_F(ConfigFile, FileThatCannotBeReadIsReported) {
  WriteFile(kDefaultFile);
  // With no permission bits the file cannot be read by an unprivileged process. A privileged one
  // reads regardless, which is why this runs in a child and is skipped when rights cannot be
  // dropped.
  fs::permissions(m_file, fs::perms::none);
  fs::permissions(m_dir, fs::perms::all);
  const int result = RunInChild(true, [this] {
    Configuration config;
    config.m_distantNb = 1000;
    LoggedErrors errors;
    // The child returns 0 only if the load fails, leaves the record alone and logs exactly this
    // one message.
    return !LoadConfiguration(config, m_file) && config.m_distantNb == 1000 &&
                   errors.Errors() ==
                       std::vector<std::string>{"The options could not be read from \"" + m_file +
                                                "\"."}
               ? 0
               : 1;
  });
  if (result == kCannotDropRights) {
    GTEST_SKIP() << "cannot become an unprivileged user";
  }
  EXPECT_EQ(result, 0) << "read, or not reported as it should";
}

// A folder where no file can be created: the file itself is writable, so it is written in
// place; a write there that is cut short puts the old bytes back and is reported.
TEST_F(ConfigFile, ReadOnlyDirectoryWritesTheFileInPlace) {
  const std::string old = "m_skipActive = 0\n";
  WriteFile(old);
  // The file stays readable and writable, without execute bits.
  fs::permissions(m_file, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                             fs::perms::others_exec));
  // Without write permission on the folder no temporary file can be created next to the file, so
  // the save has to write into the file itself.
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  const int cutShort = RunInChild(true, [this] {
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing the
    // child. The 64-byte limit is shorter than kDefaultFile, so the write is cut short.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    LoggedErrors errors;
    SaveConfiguration(DefaultOptions(), m_file);
    return errors.Count() > 0 ? 0 : 1;
  });
  if (cutShort == kCannotDropRights) {
    GTEST_SKIP() << "cannot become an unprivileged user";
  }
  EXPECT_EQ(cutShort, 0) << "no error was logged, or the save crashed";
  // The cut-short write must leave the file holding its old bytes.
  EXPECT_EQ(ReadFile(), old);

  const int saved = RunInChild(true, [this] {
    LoggedErrors errors;
    SaveConfiguration(DefaultOptions(), m_file);
    return errors.Count() == 0 ? 0 : 1;
  });
  EXPECT_EQ(saved, 0) << "an error was logged, or the save crashed";
  EXPECT_EQ(ReadFile(), kDefaultFile);
  // One entry, config.txt itself: the in-place write left no other file.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// A writer who keeps the options in a synced folder links "config.txt" to it: the link stays
// and the file it leads to gets the options.
TEST_F(ConfigFile, SymbolicLinkStaysALink) {
  fs::create_directory(m_dir / "synced");
  const fs::path target = m_dir / "synced" / "config.txt";
  WriteBytes(target, "m_skipActive = 0\n");
  // A relative link, resolved against the folder that holds the link.
  fs::create_symlink("synced/config.txt", m_file);
  SaveConfiguration(DefaultOptions(), m_file);
  EXPECT_TRUE(fs::is_symlink(m_file));
  // The save wrote through the link into the target, and the link's text is unchanged.
  EXPECT_EQ(fs::read_symlink(m_file), "synced/config.txt");
  EXPECT_EQ(ReadBytes(target), kDefaultFile);
  Configuration loaded;
  EXPECT_TRUE(LoadConfiguration(loaded, m_file));
}

// A write cut short (as on a full disk) must not replace the old file by a partial one.
TEST_F(ConfigFile, FailedWriteKeepsTheOldFile) {
  const std::string old = "m_skipActive = 0\n";
  WriteFile(old);
  const int result = RunInChild(false, [this] {
    signal(SIGXFSZ, SIG_IGN);
    // Same 64-byte size limit as above, here with a writable folder.
    const rlimit limit = {64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    LoggedErrors errors;
    SaveConfiguration(DefaultOptions(), m_file);
    return errors.Count() > 0 ? 0 : 1;
  });
  EXPECT_EQ(result, 0) << "no error was logged, or the save crashed";
  EXPECT_EQ(ReadFile(), old);
  // Only config.txt remains, so the failed save removed whatever file it had started.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
      << "a temporary file was left behind";
}

TEST(ReadConfigInt, ReadsAsAtoiWithSaturation) {
  // The number is read like atoi: leading blanks and tabs are skipped, one sign is taken, and
  // digits run up to the first non-digit. Overflow saturates, e.g. "2147483648" gives INT_MAX,
  // while "- 5" and "--5" give 0. ReadConfigInt reports success whenever the key is present, even
  // with no digits.
  const struct {
    std::string value;
    int expected;
  } cases[] = {
      {"0", 0},
      {"-5", -5},
      {"+5", 5},
      {" \t12 letters", 12},
      {"007", 7},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"--5", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"99999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999", INT_MIN},
  };
  for (const auto& c : cases) {
    // Starting from 42 shows that results of 0 are written, not left as they were.
    int field = 42;
    EXPECT_TRUE(ReadConfigInt({"x = " + c.value}, "x", field)) << c.value;
    EXPECT_EQ(field, c.expected) << c.value;
  }
}

TEST(FindConfigValue, FirstExactKeyWinsAndTheRestIsTheValue) {
  // Keys match exactly and with case: "xy" does not match "x", and the comment line is not taken.
  // The value is everything after "x = ", later "=" and the trailing blank included, and the first
  // matching line wins.
  const ConfigLines lines = {"// x = comment", "xy = 1", "x = a = b ", "x = second"};
  std::string value = "unchanged";
  EXPECT_FALSE(FindConfigValue(lines, "X", value));
  EXPECT_FALSE(FindConfigValue(lines, "", value));
  // Failed lookups leave the output untouched.
  EXPECT_EQ(value, "unchanged");
  EXPECT_TRUE(FindConfigValue(lines, "x", value));
  EXPECT_EQ(value, "a = b ");
}

TEST(ReadConfigWordList, AppendsAndTurnsLineFeedsIntoBlanks) {
  WordList list = {"old"};
  // Items are appended after what the list held, and a line feed inside the value splits items
  // like a blank does.
  EXPECT_TRUE(ReadConfigWordList({"k = a\nb c"}, "k", list));
  EXPECT_EQ(list, (WordList{"old", "a", "b", "c"}));
  // Without a blank after "=" the key is not found.
  EXPECT_FALSE(ReadConfigWordList({"k =a"}, "k", list));
}

TEST(SetDefaultConfiguration, ReplacesEveryFieldAndList) {
  Configuration config;
  config.m_skipWords = {"old"};
  config.m_phrasesList = {"old phrase"};
  config.m_hiddenWords = {"hidden"};
  config.m_samePercent = 7;
  // The default lists replace the old contents rather than being appended to them, and the hidden
  // words are cleared.
  SetDefaultConfiguration(config);
  EXPECT_EQ(config.m_skipWords, (WordList{"i", "you", "he", "she", "it", "we", "they"}));
  EXPECT_EQ(config.m_wordsList, (WordList{"said", "told"}));
  EXPECT_EQ(config.m_wordsPartsList, (WordList{"able", "ation"}));
  EXPECT_EQ(config.m_phrasesList, (WordList{"example of phrase to search", "another example"}));
  EXPECT_TRUE(config.m_hiddenWords.empty());
  // The tuple lists the numeric fields in the order kDefaultFile writes them.
  EXPECT_EQ(std::tie(config.m_skipActive, config.m_skipNbLettersMin, config.m_skipNbLettersMax,
                     config.m_sameActive, config.m_sameNbLetters, config.m_samePercent,
                     config.m_closeActive, config.m_closeDistance, config.m_distantActive,
                     config.m_distantNb, config.m_distantDistance, config.m_wordsActive,
                     config.m_wordsLetterMin, config.m_wordsLetterMax, config.m_phrasesActive),
            std::make_tuple(1, 4, 99, 1, 4, 50, 1, 100, 1, 6, 1500, 0, 99, 99, 0));
}

}  // namespace
