#pragma once

#include <chrono>

#include "text_surface.h"

class wxGauge;

// The main window's gauge as the analysis passes see it. A long pass holds the event loop,
// and GTK draws a new gauge value only when the window is updated, so the gauge is drawn
// here, as often as an eye can follow: drawing every value would cost a run more than its
// painting.
class WxProgressGauge : public ProgressGauge {
 public:
  explicit WxProgressGauge(wxGauge& gauge) : m_gauge(gauge) {}
  void SetValue(int value) override;

  static constexpr std::chrono::milliseconds kRedrawInterval{40};

 private:
  void Draw();

  wxGauge& m_gauge;
  int m_drawnValue = -1;
  std::chrono::steady_clock::time_point m_drawnAt;
};
