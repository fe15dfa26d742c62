#pragma once

#include <chrono>
#include <vector>

#include "painting_progress.h"
#include "progress_gauge.h"

class wxGauge;

// A gauge that a long pass can move. The pass holds the event loop, and GTK draws a new gauge
// value only when the window is laid out and updated, so the gauge is drawn here, as often as
// an eye can follow: drawing every value would cost a run more than its painting. It is both
// editions' gauge as their analyses see it.
class LiveGauge : public ProgressGauge, public PaintingProgress {
 public:
  explicit LiveGauge(wxGauge& gauge);
  void SetValue(int value) override;
  void HoldForPainting() override;
  void ShowPaintingDone(double done) override;
  void EndPainting() override;

  static constexpr std::chrono::milliseconds kRedrawInterval{40};

 private:
  void Show(int value);
  void Draw();

  wxGauge& m_gauge;
  int m_value;  // the last value set
  // While paints wait: the value on screen when they began, then every change set since, in
  // order; empty otherwise.
  std::vector<int> m_held;
  int m_drawnValue = -1;
  std::chrono::steady_clock::time_point m_drawnAt;
};
