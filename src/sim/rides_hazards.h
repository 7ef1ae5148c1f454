#pragma once
// The rides (moving platforms that carry the player) and the hazards (moving
// dangers that cost a try on contact), computed every frame from FrameCount.
#include <cstdint>

#include "shell/game.h"

namespace tolvarin {

// Where the map's ride stands at this frame; (-1, -1) when the map has none.
TilePos RideAPos(const Game& game, int32_t frame, int16_t map);
TilePos RideBPos(const Game& game, int32_t frame, int16_t map);

// Moves the hazards of CurMap and tests them against the player: 1 + the index of
// the last hazard on the player's cell, 0 when none is.
int HazardAt(Game& game);

// Which ride stands on the player's cell: 2 RideB, else 1 RideA, else 0.
int RideAt(const Game& game);

// Positions are whole numbers held in floats and compare exactly.
inline bool SamePos(const TilePos& a, const TilePos& b) {
  return a.X == b.X && a.Y == b.Y;
}

}  // namespace tolvarin
