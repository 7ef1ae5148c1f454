#pragma once
// Time as the game sees it: the seed of a new game and the waits that the front
// end serves between the game's steps.
#include <cstdint>

namespace tolvarin {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual uint32_t clockSeed() = 0;
  // The whole game stands still (the window keeps answering its desktop).
  virtual void sleepMs(int ms) = 0;
  // The next frame or turn may start once these return: the window keeps 60 a
  // second, headless does not wait.
  virtual void paceFrame() = 0;
  virtual void paceTurn() = 0;
};

}  // namespace tolvarin
