#pragma once
// The window's character-event handler: the one-key commands, the quit prompt
// and the item list.
#include "shell/frames.h"

namespace tolvarin {

struct Game;

// KeyAscii is the character's code; lower case acts as upper case.
Frames KeyPress(Game& game, int KeyAscii);

}  // namespace tolvarin
