#include "open_in_shell.h"

#include <wx/log.h>
#include <wx/utils.h>

#include "cp1252.h"

void OpenInShell(const std::string& address) {
  // The toolkit logs a failed launch, and its log shows an error box at the next idle
  // time; keep that log quiet for this call.
  wxLogNull quiet;
  wxLaunchDefaultBrowser(cp1252::FromBytes(address));
}
