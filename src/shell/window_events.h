#pragma once
#include "shell/frames.h"

namespace tolvarin {

struct Game;

// Lets the window process its pending events: key presses, key-downs, clicks and
// repaints run their handlers here, in the middle of whatever called this.
Frames DoEvents(Game& game);

}  // namespace tolvarin
