#pragma once

#include <string>

#include "scratch_folder.h"

// The desktop's browser as the toolkit finds it where no browser is registered: the program
// "xdg-open" on the search path. While this lives the search path holds only a stand-in that
// notes the address it is given, until Remove() leaves a desktop with no browser at all. The
// search path comes back when it goes.
class StandInBrowser {
 public:
  StandInBrowser();
  ~StandInBrowser();
  StandInBrowser(const StandInBrowser&) = delete;
  StandInBrowser& operator=(const StandInBrowser&) = delete;

  // The address it was last asked to open, empty before.
  std::string OpenedAddress() const;
  void Remove();

 private:
  std::string m_searchPath;
  ScratchFolder m_folder;
};
