#pragma once
// The thrown waves: projectiles of the player and of the creatures.
#include <cstdint>

namespace tolvarin {

struct Game;

// Moves every active wave one cell and lets it act on the cell it enters; the Kind
// of the last wave that ended on the player's cell and hurts (every kind but the
// extinguisher's), or 0 when none did.
int32_t MoveWaves(Game& game);

}  // namespace tolvarin
