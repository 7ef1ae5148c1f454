#include "fronts/sdl/sdl_clock.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tolvarin {
namespace {

int64_t NowUs() {
  return static_cast<int64_t>(SDL_GetPerformanceCounter() * 1000000.0 / SDL_GetPerformanceFrequency());
}

}  // namespace

void SdlClock::paceTurn() {
  const int64_t sleepUs = pacer_.beat(NowUs());
  if (sleepUs > 0) SDL_Delay(static_cast<Uint32>((sleepUs + 999) / 1000));
}

void SdlClock::paceFrame() {
  // Every frame waits for a refresh of its own, an unchanged one too: a flip
  // would, and the still steps of a scroll count in its time.
  if (const int64_t waitUs = presentPacer_.beat(NowUs()); waitUs > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
}

void SdlClock::sleepMs(int ms) {
  if (ms <= 0) return;
  // The whole game stops, but the window keeps answering its desktop; what
  // arrives meanwhile waits in the queue for the game.
  // Waiting for the desktop's next event instead of sleeping blind lets the
  // window answer at once (the event stays queued).
  constexpr Uint64 kSlice = 50;
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms);
  for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(kSlice, end - now)));
    events_.pumpEvents();
  }
}

uint32_t SdlClock::clockSeed() {
  if (seed_) return *seed_;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace tolvarin
