#pragma once
// The shaped look of one map cell: its picture (or a variant of it, inside a
// large fill) with the edges of the higher grounds around it drawn over its border.
#include <array>

#include "game/ground_look.h"
#include "platform/surface.h"

namespace tolvarin {

struct Game;

struct ShapedCell {
  int map, row, col;
  unsigned code;                   // the cell's first character; 128 or more has no picture
  bool blank;                      // no picture: drawn black
  std::array<unsigned, 8> around;  // the neighbours' codes, clockwise from above (edge_choice.h)
};

// Draws the cell with its top-left corner at (x, y) of target.
void DrawShapedCell(const Game& game, const ShapedCell& cell, const Surface& tiles, Surface& target, int x,
                    int y);

// Which of the code's pictures a cell inside a fill shows: 0 the tile sheet's, 1..n
// its variants; the same for the same map and place on every run.
int FillVariant(int map, int row, int col, int variants);

// Whether a cell of a wood is inside it: every neighbour of its ground kind, or a
// thing standing in the way (a boulder among the trees).
bool InsideWood(const GroundTable& table, int style, unsigned code, const std::array<unsigned, 8>& around);

// Where in its canopy a cell inside a fill of a wood takes its 16 x 16 piece (a
// multiple of 16 each way, below kCanopySize): neighbouring cells take neighbouring
// pieces, from a corner that differs from map to map.
struct CanopyPlace {
  int x, y;
};
CanopyPlace CanopyPiece(int map, int row, int col);

}  // namespace tolvarin
