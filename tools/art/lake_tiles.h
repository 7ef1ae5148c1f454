#pragma once
// Hexadiemme Lake's decoration characters (tile style 3), drawn by lake_tiles.cpp.
// tools/world/maps/lake.py writes the same codes into the lake's maps.
#include "art/image.h"
#include "art/painters.h"

namespace tolvarin::art {

enum LakeTile {
  kLakeSand = 4,
  kLakeShoreNorth = 5,  // water beyond the north side
  kLakeShoreEast = 6,
  kLakeShoreSouth = 7,
  kLakeShoreWest = 8,
  kLakeCornerNorthEast = 11,  // water beyond two sides
  kLakeCornerNorthWest = 12,
  kLakeCornerSouthEast = 14,
  kLakeCornerSouthWest = 15,
  kLakeDeepWater = 16,
  kLakeReeds = 17,
  kLakeFlagstones = 21,
  kLakeBeacon = 22,
  kLakeThatch = 26,      // a boathouse's or fisher's hut's roof
  kLakeWreckRibs = 127,  // a sunken boat's ribs under the water
};

// Paints the lake's picture for `code` in `style`; false when it has none.
bool PaintLakeTile(Image& t, int code, int style);

}  // namespace tolvarin::art
