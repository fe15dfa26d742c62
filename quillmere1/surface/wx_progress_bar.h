#pragma once

#include "live_gauge.h"
#include "styled_surface.h"

// The main window's gauge as the analysis and the click marking see it.
class WxProgressBar : public ProgressBar {
 public:
  explicit WxProgressBar(wxGauge& gauge) : m_gauge(gauge) {}
  void SetValue(int value) override { m_gauge.SetValue(value); }

 private:
  LiveGauge m_gauge;
};
