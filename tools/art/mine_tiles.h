#pragma once
// The Wallway Mines' decoration characters (tile style 2), drawn by mine_tiles.cpp.
// tools/world/maps/mines.py writes the same codes into the mines' maps.
#include "art/image.h"

namespace tolvarin::art {

enum MineTile {
  kMineRailsEastWest = 4,
  kMineRailsNorthSouth = 5,
  kMineCart = 6,  // a loaded ore cart standing on east-west rails
  kMineLamp = 7,
  kMineOreVein = 8,
  kMineShallows = 11,   // the flooded stope's wet edge, still walkable
  kMineTimberSet = 12,  // a crossbeam and its two posts over the gallery floor
};

// Paints the mines' picture for `code` in `style`; false when it has none.
bool PaintMineTile(Image& t, int code, int style);

}  // namespace tolvarin::art
