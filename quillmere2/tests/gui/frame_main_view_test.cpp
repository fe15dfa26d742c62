#include <string>

#include "cp1252.h"
#include "text_ctrl_custom.h"
#include "window_in_use_fixture.h"

namespace {

using ViewTest = WindowInUseTest;

TEST_F(ViewTest, StartsRunsAndClosesWithoutAToolkitWarning) {
  StandardErrorCapture errors;
  OpenWithText(ReadBytes(QM_CORPUS_DIR "/pride-and-prejudice.en.txt"));
  PressProcess(std::chrono::seconds(60));
  CloseFrame();
  EXPECT_EQ(errors.Text(), "");
}

TEST_F(ViewTest, TheWelcomeTextIsSeenFromItsStart) {
  CreateFrame();
  ShowFrame();
  YieldFor(std::chrono::milliseconds(300));
  EXPECT_EQ(MainText().GetScrollPos(wxVERTICAL), 0);
  EXPECT_EQ(MainText().PositionToCoords(0).y, 0);
}

}  // namespace
