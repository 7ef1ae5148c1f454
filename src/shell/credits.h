#pragma once
// The credits roll after the game is finished.
#include "shell/frames.h"

namespace tolvarin {

struct Game;

// Draws and presents one frame of the roll (the Credits state) and moves it on.
Frames CreditsFrame(Game& game);

}  // namespace tolvarin
