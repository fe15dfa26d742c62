#pragma once

#include <chrono>

class wxGauge;

// A gauge that a long pass can move. The pass holds the event loop, and GTK draws a new gauge
// value only when the window is laid out and updated, so the gauge is drawn here, as often as
// an eye can follow: drawing every value would cost a run more than its painting. Both
// editions' gauges go through this.
class LiveGauge {
 public:
  explicit LiveGauge(wxGauge& gauge) : m_gauge(gauge) {}
  void SetValue(int value);

  static constexpr std::chrono::milliseconds kRedrawInterval{40};

 private:
  void Draw();

  wxGauge& m_gauge;
  int m_drawnValue = -1;
  std::chrono::steady_clock::time_point m_drawnAt;
};
