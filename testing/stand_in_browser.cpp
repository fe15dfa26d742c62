/*
 * Puts a shell script named xdg-open alone on PATH that records its first argument to a file,
 * restoring the saved PATH afterwards.
 */
#include "stand_in_browser.h"

#include <stdlib.h>

#include <filesystem>

StandInBrowser::StandInBrowser() {
  if (const char* path = getenv("PATH")) {
    m_searchPath = path;
  }
  // The script overwrites "opened" on each run, so only the last address remains.
  m_folder.Write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + m_folder.File("opened") + "'\n");
  std::filesystem::permissions(m_folder.File("xdg-open"), std::filesystem::perms::owner_all);
  setenv("PATH", m_folder.Path().c_str(), 1);
}

StandInBrowser::~StandInBrowser() { setenv("PATH", m_searchPath.c_str(), 1); }

std::string StandInBrowser::OpenedAddress() const { return ReadBytes(m_folder.File("opened")); }

void StandInBrowser::Remove() { std::filesystem::remove(m_folder.File("xdg-open")); }
