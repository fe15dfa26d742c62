#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "scratch_folder.h"

// Helpers of both editions' reliability tests: a disk that is really full, files that no
// one writes by hand, texts with words far apart.

// The exit code of a child that could not get its small disk: the system lets no process
// mount a file system (a container without the right), so the test is skipped.
inline constexpr int kNoSmallDisk = 77;

// Runs `action` in a child process that sees, in a private mount namespace of its own, a
// file system of `bytes` bytes mounted on the existing folder `dir`; nothing outside the
// child sees it. Gives the child's exit code (128 + the signal when a signal ended it).
int RunOnSmallDisk(const std::string& dir, std::size_t bytes, const std::function<int()>& action);

// The exit code of a child that could not become an unprivileged user.
inline constexpr int kCannotDropRights = 76;

// Runs `action` in a child process and gives its exit code (128 + the signal when a signal
// ended it). With `asNobody` a child started as root first becomes the user nobody, so
// permissions count.
int RunInChild(bool asNobody, const std::function<int()>& action);

// Writes one more file into `dir` until its file system has no byte left.
void FillDisk(const std::string& dir);

// Ends the test program by SIGALRM when the steps it lives over take more than `seconds`: a
// step that waits for ever fails its test instead of holding up the whole suite.
class Deadline {
 public:
  explicit Deadline(unsigned seconds);
  ~Deadline();
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

// Something else than a file under an option file's name. `make` puts it at the path and
// says whether this system let the test make it (a device needs that right); `isKept` tells
// whether it still stands there as made. A device, and what a link leads to, are made beside
// the path, in the test's own folder, so a save that replaced them would not touch the system's.
struct NotAFile {
  const char* what;
  std::function<bool(const std::string& path)> make;
  std::function<bool(const std::string& path)> isKept;
};
// A FIFO, a device (a null device of the test's own), and a link to each.
const std::vector<NotAFile>& NotFiles();
// A FIFO itself stands under the name, not a link to one.
bool IsFifo(const std::string& path);

// Runs `action` in a child process in a session of its own, without a controlling terminal, as
// a program started from the desktop runs; gives the child's exit code.
int RunInOwnSession(const std::function<int()>& action);
// The calling process has a controlling terminal. A process that leads its session and has
// none takes the first terminal it opens without O_NOCTTY as its own.
bool HasControllingTerminal();

// A terminal of the test's own (a pseudo-terminal), watched for anything that opens, reads or
// writes it: a device that an opening may act on, yet harmless to the system.
class OwnTerminal {
 public:
  OwnTerminal();
  ~OwnTerminal();
  OwnTerminal(const OwnTerminal&) = delete;
  OwnTerminal& operator=(const OwnTerminal&) = delete;

  // False where the system gives no pseudo-terminal or cannot watch one.
  bool IsOpen() const { return m_watch >= 0; }
  const std::string& Path() const { return m_path; }
  bool WasTouched() const;

 private:
  int m_master = -1;
  int m_watch = -1;
  std::string m_path;
};

// The exit codes of `RunWithTerminalUnder`.
enum TerminalUnderTheName {
  kTerminalLeftAlone = 0,
  kWrongOptions = 1,         // the check handed over returned false
  kTerminalTaken = 2,        // it became the program's controlling terminal
  kTerminalTouched = 3,      // it was opened, read or written
  kTerminalLinkChanged = 4,  // the link under the name is gone or leads elsewhere
  kNoTerminal = 75,          // the system gives no pseudo-terminal: the test is skipped
};
// Makes `path` a link to a terminal of the test's own and runs `loadAndSave` (an edition's
// load and save of its option file, true when they gave what they should) as
// `RunInOwnSession` does, under a deadline.
int RunWithTerminalUnder(const std::string& path, const std::function<bool()>& loadAndSave);

// The same bytes for every run.
std::string RandomBytes(std::size_t size);
// `text` with its first `what` replaced.
std::string ReplacedOnce(std::string text, const std::string& what, const std::string& with);
// The names of the entries of a folder, sorted.
std::string FolderListing(const std::string& dir);

// `count` distinct words separated by single blanks, "skip", "skipb" ... "skipzz", "skipabb":
// a hand-made dictionary of words to leave out.
std::string LongWordList(int count);

// `word` at each of the starts, blanks everywhere else.
std::string AtStarts(const std::string& word, const std::vector<int>& starts);
