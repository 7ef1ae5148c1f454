#pragma once
// Hiacojira Town's pictures (tile style 3), drawn by town_tiles.cpp.
// tools/world/maps/town.py writes the same characters into the town's maps.
#include "art/image.h"

namespace tolvarin::art {

enum TownTile {
  kTownMasonry = '3',  // dressed stone: the town wall, garden walls, tower walls
  kTownRoof = ',',     // clay roof tiles seen from above
  kTownFront = '5',    // a house front under the eaves: plaster, timber and a window
  kTownFountain = '#',
  kTownPaving = '&',      // the squares' flagstones
  kTownWorn = '7',        // worn setts where a square meets the street
  kTownLawn = '~',        // a garden's lawn
  kTownFlowers = '$',     // a flower bed
  kTownStallSouth = 'k',  // a market stall open to the south
  kTownStallNorth = 'm',  // a market stall open to the north
};

// Paints the town's picture for `code` in `style`; false when it has none.
bool PaintTownTile(Image& t, int code, int style);

}  // namespace tolvarin::art
