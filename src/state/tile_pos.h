#pragma once
// Cell positions on the grid and the step from one cell to the next; plain data
// that the rules, the drawing and the tools share.
#include "state/direction.h"
#include "state/tile_grid.h"

namespace tolvarin {

// Whole numbers held in floats, as the game state keeps them.
struct TilePos {
  float X = 0;
  float Y = 0;
};

struct WorldPos {
  float X = 0;
  float Y = 0;
  float Map = 0;
};

// Positions are whole numbers held in floats and compare exactly.
inline bool SamePos(const TilePos& a, const TilePos& b) {
  return a.X == b.X && a.Y == b.Y;
}

// The position one cell away in the direction. No bounds are checked.
TilePos StepPos(TilePos pos, Direction dir);

// Whether a position is a cell of the 120 x 90 grid.
inline bool InsideGrid(const TilePos& pos) {
  return pos.X >= 0 && pos.X < kCols && pos.Y >= 0 && pos.Y < kRows;
}

}  // namespace tolvarin
