#pragma once
// The scripted event of the current map, run when the player arrives on its event
// tile (the cell with code 19).

namespace tolvarin {

struct Game;

void MapEvent(Game& game);

}  // namespace tolvarin
