#pragma once
// Walking and firing are driven by polling held keys, not by the window's key events.

#include "platform/virtual_key.h"
#include "shell/frames.h"

namespace tolvarin {

struct Game;

// The poll, every fifth frame: at most one arrow key and at most one letter key
// (I J K L M N) go to the KeyDown handler. A held arrow steps at the first poll,
// skips the second, then steps at every poll (HeldKey keeps the phase).
Frames KeyDownicEvent(Game& game);

// HeldKey after an arrow's first step: the arrow's code less 36 (1..4). Idle is 0
// and a repeating arrow keeps its own code.
int HeldKeyAfterFirstStep(VirtualKey arrow);

// The single entry for a key action: acts only in play while KeysLive is set. The arrows step, I J K M fire;
// every call that acts then shows the strip of a map event it ran into, checks the map edge and
// recalibrates the view, whatever the key. Shift is ignored.
Frames KeyDown(Game& game, VirtualKey KeyCode, int Shift);

}  // namespace tolvarin
