#pragma once
// edges.bmp: the masks of the shaped look's edges. One row of 16 pixels per tile
// style; in it, per edge shape (ground_kinds.h, in order), four 16 x 16 cells: the
// outer corners, the edges above and below, the edges left and right, the inner
// corners, each cell holding its piece for all four quarters. A pixel's red is how
// much of the higher ground covers the cell, green how much lighter and blue how
// much darker the result is (foam, a lit rim, a shadow); black leaves it alone.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kEdgeParts = 4;

Image MakeEdgeSheet();

}  // namespace tolvarin::art
