#pragma once

// A gauge as a control's surface sees it. A pass that paints a hidden control moves the gauge
// while it works in memory, and the control is painted only when it shows again, which on GTK
// can take seconds: the values set once the paints began to wait are held back and drawn as
// that painting goes. A value set while no paint waits is drawn at once. The programs' gauge
// (LiveGauge) is one.
class PaintingProgress {
 public:
  virtual ~PaintingProgress() = default;
  // Paints began to wait for a hidden control: the value on screen stays until the painting.
  virtual void HoldForPainting() = 0;
  // The part of the painting done, 0 to 1: the gauge goes through the values set since the
  // hold, in the order they were set.
  virtual void ShowPaintingDone(double done) = 0;
  // The last value set is shown, and later values are drawn at once until the next hold.
  virtual void EndPainting() = 0;
};

// What a control's surface keeps of the gauge that shows its painting.
class PaintingProgressLink {
 public:
  void Attach(PaintingProgress* progress) {
    End();
    m_progress = progress;
  }
  // A paint waits for the hidden control.
  void Hold() {
    if (m_progress != nullptr && !m_held) {
      m_held = true;
      m_progress->HoldForPainting();
    }
  }
  // At each step of the painting, with the part done; the gauge hears of every so many.
  void Step(double done) {
    if (m_held && ++m_steps % kStepsPerDraw == 0) {
      m_progress->ShowPaintingDone(done);
    }
  }
  void End() {
    if (m_held) {
      m_held = false;
      m_steps = 0;
      m_progress->EndPainting();
    }
  }

 private:
  static constexpr unsigned kStepsPerDraw = 256;

  PaintingProgress* m_progress = nullptr;
  bool m_held = false;
  unsigned m_steps = 0;
};
