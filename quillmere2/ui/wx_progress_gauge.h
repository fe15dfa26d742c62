#pragma once

#include "text_surface.h"

class wxGauge;

// The main window's gauge as the analysis passes see it. A long pass holds the event loop,
// and GTK draws a new gauge value only when the window is updated, so every value is drawn
// at once.
class WxProgressGauge : public ProgressGauge {
 public:
  explicit WxProgressGauge(wxGauge& gauge) : m_gauge(gauge) {}
  void SetValue(int value) override;

 private:
  wxGauge& m_gauge;
};
