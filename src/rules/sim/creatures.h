#pragma once
// The hostile creatures of the current map: they turn to the player, some walk,
// and each throws waves on its own timer.
#include <cstdint>
#include <optional>

#include "game/game.h"

namespace tolvarin {

// Lets every living creature of the map act; true when one stood on the player's cell.
bool MoveCreatures(Game& game, int16_t map);

// The way from the creature to the position along the longer axis (a tie goes
// vertical); nothing when they share the cell.
std::optional<Direction> ChaseDir(const Creature& creature, const TilePos& pos);

// The position one cell on in the direction. The map never changes and the grid's
// bounds are the caller's business.
WorldPos StepPos3(WorldPos pos, Direction dir);

// Puts a wave of the creature's kind, flying its way, into the first free creature
// slot (3..9); nothing when all seven fly.
void ThrowWave(Game& game, const Creature& creature);

}  // namespace tolvarin
