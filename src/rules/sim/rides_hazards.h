#pragma once
// The rides (moving platforms that carry the player) and the hazards (moving
// dangers that cost a try on contact), computed every frame from FrameCount.
#include <cstdint>

#include "game/game.h"

namespace tolvarin {

// Where the map's ride stands at this frame; (-1, -1) when the map has none.
// Depends only on frame and map.
TilePos RideAPos(const Game& game, int32_t frame, int16_t map);
TilePos RideBPos(const Game& game, int32_t frame, int16_t map);

// Sets all five Hazards for CurMap and FrameCount; (-1, -1) marks an empty slot.
// Reads Player.X and runs the world's one TriggerStep for the hazards that start
// when the player enters their column. The sweeps of maps 71 to 76 stand on column
// 120 or row 90 for one step a cycle: such a position is no cell, never meets the
// player, and nothing looks a cell up at a hazard's position.
void MoveHazards(Game& game);

// Moves the hazards of CurMap and tests them against the player: 1 + the index of
// the last hazard on the player's cell, 0 when none is.
int HazardAt(Game& game);

// Which ride stands on the player's cell: 2 RideB, else 1 RideA, else 0.
int RideAt(const Game& game);

// +1 when n mod 4 is 1, -1 when it is 3, else 0: turns a direction into a column
// step (DirSign(d + 3)) or a row step (DirSign(d + 2)). Negative n count on the
// same cycle.
constexpr int DirSign(int16_t n) {
  const int r = ((n % 4) + 4) % 4;
  return r == 1 ? 1 : r == 3 ? -1 : 0;
}

}  // namespace tolvarin
