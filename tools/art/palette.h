#pragma once
// The colours of the five tile styles (tile-set rows 0..4).
#include "art/image.h"

namespace tolvarin::art {

enum class Ground { Grass, Snow, Rock, Cobbles, Sand };

struct Palette {
  const char* name;
  Ground ground;
  Rgb floor, floorDark, floorLight;
  Rgb bloom, bloom2;                    // small decorations: flowers, crystals, shells
  Rgb stone, stoneLight, stoneDark;     // upper-case walls, door frames, cliffs
  Rgb rock, rockLight, rockDark;        // boulders, stepping stones, stairs, pedestals
  Rgb second, secondLight, secondDark;  // lower-case walls
  Rgb water, waterLight, waterDark;
  Rgb wood, woodLight, woodDark;
  Rgb foliage, foliageLight, foliageDark;  // trees, bushes, mushrooms
};

constexpr int kStyleCount = 5;
const Palette& StylePalette(int style);

}  // namespace tolvarin::art
