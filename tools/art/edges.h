#pragma once
// edges.bmp: the masks of the shaped look's edges. Five sets of rows, one row of
// 16 pixels per tile style in each: the edges (drawn over a lower cell), then of
// the thin seams and of the wide ones the outer halves (drawn over the lower cell)
// and the inner halves (drawn over the higher cell; edge_seams.h). In a row,
// per edge shape (ground_kinds.h, in order), four 16 x 16 cells: the outer corners,
// the edges above and below, the edges left and right, the inner corners, each cell
// holding its piece for all four quarters. A pixel's red is how much of the other
// ground covers the cell, green how much lighter and blue how much darker the
// result is (foam, a lit rim, a shadow); black leaves it alone.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kEdgeParts = 4;
constexpr int kEdgeReach = 5;  // how far an edge reaches into a cell, at most
constexpr int kEdgeRowSets = 5;

Image MakeEdgeSheet();

}  // namespace tolvarin::art
