#pragma once

#include "live_gauge.h"
#include "text_surface.h"

// The main window's gauge as the analysis passes see it.
class WxProgressGauge : public ProgressGauge {
 public:
  explicit WxProgressGauge(wxGauge& gauge) : m_gauge(gauge) {}
  void SetValue(int value) override { m_gauge.SetValue(value); }

 private:
  LiveGauge m_gauge;
};
