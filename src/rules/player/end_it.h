#pragma once
// Losing a try or ending the game, and the clicks on the game window.

#include "state/end_reason.h"

namespace tolvarin {

struct Game;

// Returns after a lost try; never when the game ends.
void EndIt(Game& game, EndReason Reason);

// The game window's click handler.
void Click(Game& game);

}  // namespace tolvarin
