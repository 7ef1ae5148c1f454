#pragma once
// The game controllers plugged in, through SDL's game controller API. They may
// come and go at any time: new ones are opened when SDL reports them, or when
// the next snapshot finds them.
#include <vector>

#include "fronts/input/pad_input.h"

typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace tolvarin {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's controller support; false when it has none (no controller then).
  bool start();
  // Handles SDL's controller events: plugging in and out, and the presses
  // (buttons, and axes crossing their dead zone), which are returned.
  std::vector<PadInput> handle(const SDL_Event& event);
  // What all controllers hold now, read fresh from the devices.
  PadSnapshot snapshot();
  // The last state seen, without reading the devices.
  PadSnapshot lastState() const;
  // Axes already beyond their dead zone count as pressed before now.
  void forgetPresses() { axes_ = lastState(); }
  int count() const { return static_cast<int>(open_.size()); }

 private:
  void open(int deviceIndex);
  void closeDetached();
  void scan();

  bool started_ = false;
  std::vector<SDL_GameController*> open_;
  PadSnapshot axes_;  // the axis inputs at the last axis event
};

// The PadInput of one of SDL's controller buttons.
PadInput PadInputOfButton(int sdlButton);

}  // namespace tolvarin
