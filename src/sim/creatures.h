#pragma once
// The hostile creatures of the current map.
#include <cstdint>

namespace tolvarin {

struct Game;

// Lets every living creature of the map act; true when one stood on the player's cell.
bool MoveCreatures(Game& game, int16_t map);

}  // namespace tolvarin
