#pragma once
// Port Grier's decoration characters, drawn by grier_tiles.cpp: the harbour town in
// tile style 1, its cellars in tile style 2. tools/world/maps/grier.py writes the
// same codes into the harbour's maps.
#include "art/image.h"

namespace tolvarin::art {

enum GrierTile {
  kGrierTrodden = 14,    // style 1: snow trodden into a path
  kGrierCobbles = 15,    // style 1: the squares' cobbles swept of snow
  kGrierFishRack = 16,   // style 1: a drying frame hung with fish
  kGrierFrozen = 17,     // style 1: the frozen fountains' and puddles' ice
  kGrierBarrel = 14,     // style 2: a cellar barrel
  kGrierFlagstone = 15,  // style 2: the vaults' flagstones
};

// Paints the harbour's picture for `code` in `style`; false when it has none.
bool PaintGrierTile(Image& t, int code, int style);

}  // namespace tolvarin::art
