#include <gtest/gtest.h>

#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

// A toolkit assert would otherwise open a modal box that no one closes.
void FailOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "toolkit assert in " << function.utf8_str().data() << ": " << condition.utf8_str().data()
      << " " << message.utf8_str().data();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Without an application object GTK aborts at the first window.
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(
        stderr,
        "The toolkit did not start: is there a display (testing/run-with-window-manager.sh)?\n");
    return 1;
  }
  // A logged error would open a modal box at the next idle time and hang the test.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(FailOnAssert);
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
