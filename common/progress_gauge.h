#pragma once

// The main window's progress gauge as both editions' analyses see it, range 0 to 100. The
// programs bind it to the toolkit's gauge (LiveGauge); tests and benchmarks use the one in
// memory (MemoryProgressGauge).
class ProgressGauge {
 public:
  virtual ~ProgressGauge() = default;
  virtual void SetValue(int value) = 0;
};
