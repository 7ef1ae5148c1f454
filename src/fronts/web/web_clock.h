#pragma once
// The browser's clock. The page never blocks: its main loop serves the game's
// waits across its own frames (WebTurns), so the pacing calls do nothing here.
#include <chrono>
#include <cstdint>

#include "platform/clock.h"

namespace tolvarin {

class WebClock : public Clock {
 public:
  uint32_t clockSeed() override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  }
  void sleepMs(int) override {}
  void paceFrame() override {}
  void paceTurn() override {}
};

}  // namespace tolvarin
