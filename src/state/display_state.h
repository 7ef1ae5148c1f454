#pragma once
// What a turn of the main loop does, the game window's State. The numbers are the
// ones the dump shows.
#include <cstdint>

namespace tolvarin {

enum class DisplayState : uint8_t {
  Play = 0,
  ScrollLeft = 1,  // the four scroll transitions run only inside the map-edge check
  ScrollUp = 2,
  ScrollRight = 3,
  ScrollDown = 4,
  Banner = 5,  // a banner is shown at the next frame, then play resumes
  QuitPrompt = 6,
  Credits = 7,
};

// The quit prompt freezes the game and the credits have their own frame; every
// other state plays a frame.
constexpr bool PlaysFrame(DisplayState state) {
  return state < DisplayState::QuitPrompt;
}

}  // namespace tolvarin
