#pragma once
// Searching a map for a cell with a given text, in reading order.
#include <cstdint>
#include <string_view>

#include "state/tile_grid.h"
#include "state/tile_pos.h"

namespace tolvarin {

// The first cell of map, from (startX, startY) on in reading order (the first row
// from startX, every later row from column 0), whose whole text equals text and
// whose position is not skip. (0, 0) when there is none.
TilePos FindCell(const TileGrid& tiles, std::string_view text, int16_t map, TilePos skip, int16_t startX,
                 int16_t startY);

}  // namespace tolvarin
