#pragma once
// The input side alone takes SDL's events; the other sides ask it for them when
// what they answer depends on events not taken in yet.
namespace tolvarin {

class SdlEventPump {
 public:
  // Takes SDL's pending events into the game's queue, handling the window's own.
  virtual void pumpEvents() = 0;
  // Drops the controllers' presses that arrived while a box or the setup dialog had them.
  virtual void forgetPadPresses() = 0;

 protected:
  ~SdlEventPump() = default;
};

}  // namespace tolvarin
