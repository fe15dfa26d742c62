#include "live_gauge.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <string>

#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "gui_test.h"

namespace {

// The gauge's pixels as the X server holds them: what a person sees, without letting the
// event loop run.
std::string PixelsOnScreen(wxWindow& window) {
  const wxPoint origin = window.GetScreenPosition();
  const wxSize size = window.GetSize();
  GdkPixbuf* shot =
      gdk_pixbuf_get_from_window(gdk_get_default_root_window(), origin.x, origin.y, size.x, size.y);
  if (shot == nullptr) {
    return {};
  }
  std::string pixels(reinterpret_cast<const char*>(gdk_pixbuf_read_pixels(shot)),
                     gdk_pixbuf_get_byte_length(shot));
  g_object_unref(shot);
  return pixels;
}

// A long pass holds the event loop; the value it sets must still be drawn before it returns
// to the loop.
TEST(LiveGauge, AValueIsDrawnWithoutTheEventLoop) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "gauge", wxDefaultPosition, wxSize(400, 80));
  auto* gauge = new wxGauge(frame, wxID_ANY, 100, wxDefaultPosition, wxSize(300, 20));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(gauge, 0, wxEXPAND | wxALL, 10);
  frame->SetSizer(sizer);
  LiveGauge progress(*gauge);
  frame->Show();
  YieldFor(std::chrono::milliseconds(300));
  const std::string empty = PixelsOnScreen(*gauge);
  ASSERT_FALSE(empty.empty());

  gauge->SetValue(80);
  EXPECT_TRUE(empty == PixelsOnScreen(*gauge)) << "the toolkit alone draws the value only later";
  gauge->SetValue(0);
  YieldFor(std::chrono::milliseconds(100));
  ASSERT_TRUE(empty == PixelsOnScreen(*gauge));

  // Values as a long pass sets them, far enough apart in time to be drawn each.
  std::string previous = empty;
  for (int value : {80, 20, 50, 99, 0}) {
    wxMilliSleep(LiveGauge::kRedrawInterval.count() + 5);
    progress.SetValue(value);
    const std::string drawn = PixelsOnScreen(*gauge);
    EXPECT_TRUE(drawn != previous) << "value " << value << " is not on the screen";
    previous = drawn;
  }
  EXPECT_TRUE(previous == empty);

  // A burst of values faster than the eye: the last one is still shown once the pass is over.
  for (int value = 1; value <= 60; ++value) {
    progress.SetValue(value);
  }
  YieldFor(std::chrono::milliseconds(200));
  const std::string afterBurst = PixelsOnScreen(*gauge);
  gauge->SetValue(60);
  YieldFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(afterBurst == PixelsOnScreen(*gauge));
  delete frame;
}

// GTK's theme draws a thin line across a progress bar's space; the program's gauge, at the foot
// of its window, shows a full bar as a Windows gauge does: a full gauge differs from an empty one
// over its whole height, not in a thin line within a trough of that height.
TEST(LiveGauge, AFullGaugeFillsItsHeight) {
  constexpr int kHeight = 16;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "gauge", wxDefaultPosition, wxSize(400, 80));
  auto* gauge = new wxGauge(frame, wxID_ANY, 100, wxDefaultPosition, wxSize(300, kHeight),
                            static_cast<long>(wxGA_HORIZONTAL) | wxBORDER_NONE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(gauge, 0, wxEXPAND | wxALL, 10);
  frame->SetSizer(sizer);
  LiveGauge progress(*gauge);
  frame->Show();
  YieldFor(std::chrono::milliseconds(300));
  const std::string empty = PixelsOnScreen(*gauge);
  progress.SetValue(100);
  YieldFor(std::chrono::milliseconds(300));
  const std::string full = PixelsOnScreen(*gauge);

  ASSERT_EQ(gauge->GetSize().y, kHeight);
  ASSERT_FALSE(full.empty());
  ASSERT_EQ(full.size(), empty.size());
  // Rows of three bytes a pixel, each padded to a multiple of four bytes.
  const std::size_t width = static_cast<std::size_t>(gauge->GetSize().x);
  const std::size_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::size_t middle = width / 2 * 3;
  auto pixelOfRow = [&](const std::string& pixels, int row) {
    return pixels.substr(row * rowBytes + middle, 3);
  };
  int barRows = 0;
  for (int row = 0; row < kHeight; ++row) {
    barRows += pixelOfRow(full, row) != pixelOfRow(empty, row) ? 1 : 0;
  }
  // A frame line at the top and the foot may stay the same.
  EXPECT_GE(barRows, kHeight - 2);
  delete frame;
}

}  // namespace
