/*
 * Provides what both editions' reliability tests need from the system. It runs forked children
 * whose exit codes carry the outcome, gives them a size-limited disk in a private mount namespace
 * or a session without a terminal, and puts FIFOs, devices, links and a watched pseudo-terminal
 * where an option file should be. Each child ends with _exit, so the test process keeps its own
 * mounts, user and session. The rest builds texts and listings that tests compare.
 */
#include "reliability_testing.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <vector>

namespace {

int ExitCodeOf(pid_t child) {
  int status = 0;
  // A wait cut short by a signal is retried.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by SIGALRM (signal 14) gives 142.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The null device's number: a device of the test's own that neither a wrong read nor a wrong
// write can harm.
const dev_t kNullDevice = makedev(1, 3);

bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; }
bool MakeNullDevice(const std::string& path) {
  return mknod(path.c_str(), S_IFCHR | 0666, kNullDevice) == 0;
}

bool IsNullDevice(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == kNullDevice;
}

// A relative link from `path` to a thing beside it, made by `make`.
NotAFile LinkTo(const char* what, const char* suffix,
                const std::function<bool(const std::string&)>& make,
                const std::function<bool(const std::string&)>& isKept) {
  const std::string ending = suffix;
  return {what,
          [=](const std::string& path) {
            // The target is the bare file name plus the suffix, so the relative link resolves
            // beside the path: for "opts" with ".fifo" it is "opts.fifo".
            const std::string target = std::filesystem::path(path).filename().string() + ending;
            return make(path + ending) && symlink(target.c_str(), path.c_str()) == 0;
          },
          [=](const std::string& path) {
            std::error_code error;
            // The thing counts as kept only while the path is still a link with the same relative
            // target and the thing behind it still stands as made.
            return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
                   std::filesystem::read_symlink(path, error).string() ==
                       std::filesystem::path(path).filename().string() + ending &&
                   isKept(path + ending);
          }};
}

}  // namespace

int RunInChild(bool asNobody, const std::function<int()>& action) {
  const pid_t child = fork();
  if (child == 0) {
    // Rights are dropped only when running as root. The groups are set before setuid, because
    // after setuid the process could no longer change them.
    if (asNobody && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      // _exit keeps the forked copy from running the parent's atexit handlers and stdio flushes a
      // second time.
      _exit(kCannotDropRights);
    }
    _exit(action());
  }
  return ExitCodeOf(child);
}

int RunOnSmallDisk(const std::string& dir, std::size_t bytes, const std::function<int()>& action) {
  const pid_t child = fork();
  if (child == 0) {
    const std::string options = "size=" + std::to_string(bytes);
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      _exit(kNoSmallDisk);
    }
    _exit(action());
  }
  return ExitCodeOf(child);
}

void FillDisk(const std::string& dir) {
  const int fd = open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::vector<char> block(4096, 'f');
  std::size_t size = block.size();
  // Smaller and smaller writes take the last bytes of the last block too.
  while (fd >= 0 && size > 0) {
    if (write(fd, block.data(), size) < 0) {
      size /= 2;
    }
  }
  if (fd >= 0) {
    close(fd);
  }
}

std::string FolderListing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // The iterator's order is unspecified, hence the sort. Each name is followed by a blank, and an
  // empty folder gives "".
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) {
    listing += name + " ";
  }
  return listing;
}

bool IsFifo(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

int RunInOwnSession(const std::function<int()>& action) {
  return RunInChild(false, [&action] {
    // A terminal taken by mistake shows in the exit code, not in the end its hang-up brings.
    signal(SIGHUP, SIG_IGN);
    // A forked child never leads a process group, so setsid can succeed; if it fails the exit code
    // is 1.
    return setsid() < 0 ? 1 : action();
  });
}

bool HasControllingTerminal() {
  // Opening /dev/tty succeeds only with a controlling terminal; O_NOCTTY keeps the check itself
  // from taking one.
  const int fd = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
  }
  return fd >= 0;
}

OwnTerminal::OwnTerminal() : m_master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  char name[128];
  // Any failed step returns early with m_watch still -1, so IsOpen reports false; O_NOCTTY keeps
  // the master from becoming the caller's controlling terminal.
  if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
      ptsname_r(m_master, name, sizeof name) != 0) {
    return;
  }
  m_path = name;
  // The watch is non-blocking so that WasTouched returns at once when no event waits.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch >= 0 && inotify_add_watch(watch, name, IN_OPEN | IN_ACCESS | IN_MODIFY) < 0) {
    close(watch);
    return;
  }
  m_watch = watch;
}

OwnTerminal::~OwnTerminal() {
  if (m_watch >= 0) {
    close(m_watch);
  }
  if (m_master >= 0) {
    close(m_master);
  }
}

bool OwnTerminal::WasTouched() const {
  char events[4096];
  // A positive read means at least one open, read or modify event has queued; with none queued the
  // read fails, which gives false.
  return read(m_watch, events, sizeof events) > 0;
}

int RunWithTerminalUnder(const std::string& path, const std::function<bool()>& loadAndSave) {
  return RunInOwnSession([&] {
    // The terminal is made inside the new session, so an open of the link without O_NOCTTY would
    // make it the controlling terminal, which the check below catches.
    const OwnTerminal terminal;
    if (!terminal.IsOpen() || symlink(terminal.Path().c_str(), path.c_str()) != 0) {
      return kNoTerminal;
    }
    const Deadline deadline(10);
    if (!loadAndSave()) {
      return kWrongOptions;
    }
    // A taken terminal is tested before a touch, since taking it needs an open that the touch
    // check would also report.
    if (HasControllingTerminal()) {
      return kTerminalTaken;
    }
    if (terminal.WasTouched()) {
      return kTerminalTouched;
    }
    std::error_code error;
    return std::filesystem::read_symlink(path, error) == terminal.Path() ? kTerminalLeftAlone
                                                                         : kTerminalLinkChanged;
  });
}

// alarm replaces any earlier alarm, and the destructor's alarm(0) cancels it, so SIGALRM comes
// only when the steps overrun.
Deadline::Deadline(unsigned seconds) { alarm(seconds); }
Deadline::~Deadline() { alarm(0); }

const std::vector<NotAFile>& NotFiles() {
  static const std::vector<NotAFile> things = {
      {"a FIFO", MakeFifo, IsFifo},
      {"a device", MakeNullDevice, IsNullDevice},
      LinkTo("a link to a FIFO", ".fifo", MakeFifo, IsFifo),
      LinkTo("a link to a device", ".device", MakeNullDevice, IsNullDevice),
  };
  return things;
}

std::string RandomBytes(std::size_t size) {
  // A fixed seed gives the same bytes on every run; each byte is the low eight bits of one output.
  std::mt19937 generator(8);
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(generator() & 0xFF);
  }
  return bytes;
}

std::string ReplacedOnce(std::string text, const std::string& what, const std::string& with) {
  text.replace(text.find(what), what.size(), with);
  return text;
}

std::string AtStarts(const std::string& word, const std::vector<int>& starts) {
  std::string text;
  for (int start : starts) {
    // Resizing pads with blanks up to the start: "ab" at {0, 5} becomes "ab", then "ab   ab".
    text.resize(static_cast<std::size_t>(start), ' ');
    text += word;
  }
  return text;
}

std::string LongWordList(int count) {
  std::string list;
  for (int k = 0; k < count; ++k) {
    list += k == 0 ? "skip" : " skip";
    // The digits of k in base 26 are appended lowest first, with 'a' as 0: 1 gives "skipb", 26
    // gives "skipab" and 27 gives "skipbb". The highest digit is never 0, so no two words match.
    for (int n = k; n > 0; n /= 26) {
      list += static_cast<char>('a' + n % 26);
    }
  }
  return list;
}
