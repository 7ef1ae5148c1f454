#pragma once
// The thrown waves: projectiles of the player and of the creatures.
#include <optional>

#include "state/wave_kind.h"

namespace tolvarin {

struct Game;

// Moves every active wave one cell and lets it act on the cell it enters; the kind
// of the last wave (in slot order) that ended on the player's cell, or nothing when
// none did.
std::optional<WaveKind> MoveWaves(Game& game);

}  // namespace tolvarin
