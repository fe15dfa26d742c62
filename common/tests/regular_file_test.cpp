#include "regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "reliability_testing.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Something else is put under the name between the look and the open: the open neither waits
// for a FIFO's writer nor takes a terminal as the program's own, and what it opened is not
// read. The program runs as one started from the desktop, without a terminal of its own.
TEST(LookedAtFile, WhatIsPutUnderTheNameAfterTheLookIsNotRead) {
  const ScratchFolder folder;
  const std::string file = folder.File("options.txt");
  const int result = RunInOwnSession([&file, &folder] {
    const OwnTerminal terminal;
    const struct {
      const char* what;
      std::function<bool()> put;
      std::function<bool()> isKept;
    } swaps[] = {
        {"a FIFO", [&] { return mkfifo(file.c_str(), 0644) == 0; }, [&] { return IsFifo(file); }},
        {"a link to a terminal",
         [&] { return terminal.IsOpen() && symlink(terminal.Path().c_str(), file.c_str()) == 0; },
         [&] { return fs::read_symlink(file) == terminal.Path(); }},
        {"a file written since",
         [&] {
           WriteBytes(file, "written since");
           return true;
         },
         [&] { return ReadBytes(file) == "written since"; }},
    };
    const Deadline deadline(10);
    for (std::size_t i = 0; i < std::size(swaps); ++i) {
      WriteBytes(file, "looked at");
      const LookedAtFile looked(file);
      // The file looked at stays, aside, so that nothing put in its place can take its number.
      fs::rename(file, folder.File("looked at"));
      if (!swaps[i].put()) {
        std::fprintf(stderr, "skipped: this system does not let the test make %s\n", swaps[i].what);
        continue;
      }
      std::string bytes = "unchanged";
      if (looked.Read(bytes) != FileRead::kNoFile || bytes != "unchanged" || looked.CanOpen() ||
          !swaps[i].isKept()) {
        return static_cast<int>(i) + 1;
      }
      fs::remove(file);
    }
    return HasControllingTerminal() ? 9 : 0;
  });
  EXPECT_EQ(result, 0) << "1 to 3: that row's thing was read or changed, 9: the terminal was "
                          "taken, 142: an open waited";
}

}  // namespace
