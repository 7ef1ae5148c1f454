#pragma once
// "picme.bmp" (the player and a creature) and "explosion.bmp" (explosions and thrown waves).
#include "art/image.h"

namespace tolvarin::art {

// 64 x 32: row 0 the player facing left, up, right, down; row 1 a creature the same way.
// Black is transparent; the figures use no pure black.
Image MakeSpriteSheet();

// 400 x 64: eight 48 x 48 explosion phases at x = 48k; at x 384 the four 16 x 16 wave
// pictures at y = 16 x kind (0 extinguisher, 1 shock wave, 2 napalm, 3 freeze beam).
Image MakeExplosionSheet();

}  // namespace tolvarin::art
