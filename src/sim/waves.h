#pragma once
// The thrown waves: projectiles of the player and of the creatures.
#include <cstdint>

namespace tolvarin {

struct Game;

// Moves every active wave one cell; the Kind of the last wave that ended on the
// player's cell, or 0 when none did.
int32_t MoveWaves(Game& game);

}  // namespace tolvarin
