#pragma once
// The window's clock: the seed from the command line or the time, sleeps during
// which the window keeps answering its desktop, and the 60 a second of turns and
// of presented frames.
#include <cstdint>
#include <optional>

#include "fronts/sdl/frame_pacer.h"
#include "fronts/sdl/sdl_event_pump.h"
#include "platform/clock.h"

namespace tolvarin {

class SdlClock : public Clock {
 public:
  SdlClock(std::optional<uint32_t> seed, SdlEventPump& events) : seed_(seed), events_(events) {}

  uint32_t clockSeed() override;
  void sleepMs(int ms) override;
  void paceFrame() override;
  void paceTurn() override;

 private:
  std::optional<uint32_t> seed_;
  SdlEventPump& events_;
  FramePacer pacer_;
  FramePacer presentPacer_{60, FramePacer::kFrameLagUs};
};

}  // namespace tolvarin
