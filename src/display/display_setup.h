#pragma once
// Display set-up and composing: the surfaces, the gamma, and the visible frame.
#include <stdexcept>
#include <string>

#include "game/screen_size.h"

namespace tolvarin {

struct Game;

// The display could not be opened: the game cannot run.
class DisplayError : public std::runtime_error {
 public:
  explicit DisplayError(const std::string& what) : std::runtime_error(what) {}
};

// The first half of Init: the display, the surfaces and pictures, the gamma.
// Throws DisplayError when the display cannot be opened, DataError for a bad picture.
void SetUpDisplay(Game& game);
// Copies the canvas's window, with the step slide's offsets, to the visible frame;
// false when the window does not fit the canvas (that frame is not shown).
bool ComposeFrame(Game& game);
// True while the game holds the display.
bool ExModeActive(Game& game);
void CheckForGammaSupport(Game& game);

}  // namespace tolvarin
