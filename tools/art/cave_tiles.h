#pragma once
// Pictures for the decoration cells of the Amazing Cavern, in the underground style
// only, so the mines and the cellars keep their looks.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kCaveCrystals = 16;
constexpr int kCaveFlowstone = 17;
constexpr int kCavePearls = 21;
constexpr int kCaveGlowMoss = 22;
constexpr int kCaveStalagmite = 26;
constexpr int kCaveWetStone = 127;
constexpr int kCaveCrystalSand = '$';
constexpr int kCaveBones = '&';
constexpr int kCaveRunnel = '~';
// The lower-case wall letters 'a' .. 'n' are the diggers' dry-stone walls.

// Paints the picture and returns true when the code and style are the cavern's.
bool PaintCaveTile(Image& t, int code, int style);

}  // namespace tolvarin::art
