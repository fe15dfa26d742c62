#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

// The option file reports its failures through the toolkit's log, so the toolkit's base
// is started here and its log goes to stderr.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxInitializer toolkit;
  if (!toolkit.IsOk()) {
    return 1;
  }
  delete wxLog::SetActiveTarget(new wxLogStderr);
  return RUN_ALL_TESTS();
}
