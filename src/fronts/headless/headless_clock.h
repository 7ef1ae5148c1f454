#pragma once
// The headless clock: a fixed seed, and waits that cost no wall time but add up.
#include "platform/clock.h"

namespace tolvarin {

class HeadlessClock : public Clock {
 public:
  uint32_t clockSeed() override { return seed_; }
  void sleepMs(int ms) override { sleptMs_ += ms > 0 ? ms : 0; }
  void paceFrame() override {}
  void paceTurn() override {}

  void setSeed(uint32_t seed) { seed_ = seed; }
  long long sleptMs() const { return sleptMs_; }

 private:
  uint32_t seed_ = 0;
  long long sleptMs_ = 0;
};

}  // namespace tolvarin
