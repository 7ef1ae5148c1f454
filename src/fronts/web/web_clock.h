#pragma once
// The browser's clock. The page never blocks: its main loop serves the game's
// waits across its own frames (WebTurns), so the pacing calls do nothing here.
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace tolvarin {

class WebClock : public Clock {
 public:
  // A fixed seed (the page's ?seed=N) makes a run repeatable, as the desktop's --seed.
  void setSeed(uint32_t seed) { seed_ = seed; }

  uint32_t clockSeed() override {
    if (seed_) return *seed_;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  }
  void sleepMs(int) override {}
  void paceFrame() override {}
  void paceTurn() override {}

 private:
  std::optional<uint32_t> seed_;
};

}  // namespace tolvarin
