// Pictures for the decoration cells of the Initializa Plains (open-country style only,
// so the other open-country areas keep their looks).
#include "art/plains.h"

#include <algorithm>

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kOpenCountry = 0;
constexpr int kBankDepth = 5;  // pixels of water along a bank's water side

enum Side { kNorth = 1, kSouth = 2, kWest = 4, kEast = 8 };

int BankSides(int code) {
  switch (code) {
    case kBankNorth:
      return kNorth;
    case kBankSouth:
      return kSouth;
    case kBankWest:
      return kWest;
    case kBankEast:
      return kEast;
    case kBankNorthWest:
      return kNorth | kWest;
    case kBankNorthEast:
      return kNorth | kEast;
    case kBankSouthWest:
      return kSouth | kWest;
    case kBankSouthEast:
      return kSouth | kEast;
    default:
      return 0;
  }
}

// Distance of a pixel from the nearest water side of the cell, or a large value.
int DepthFromWater(int sides, int x, int y) {
  int d = 99;
  if (sides & kNorth) d = std::min(d, y);
  if (sides & kSouth) d = std::min(d, kTile - 1 - y);
  if (sides & kWest) d = std::min(d, x);
  if (sides & kEast) d = std::min(d, kTile - 1 - x);
  return d;
}

// Grass running down to the river: water, a wet line, a strip of sand, then reeds in the grass.
void PaintBank(Image& t, int sides) {
  const Palette& p = StylePalette(kOpenCountry);
  PaintWater(t, kOpenCountry);
  const Rgb sand = MakeRgb(206, 184, 128);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // A gently waving shoreline, the same wherever two banks meet.
      int wobble = static_cast<int>(Hash(static_cast<uint32_t>(x + y), 40) % 2);
      int d = DepthFromWater(sides, x, y) - wobble;
      if (d < kBankDepth - 1) continue;
      if (d == kBankDepth - 1)
        t.Set(x, y, p.waterLight);
      else if (d <= kBankDepth + 1)
        t.Set(x, y, Shade(sand, static_cast<int>(Hash(x, y, 41) % 15) - 7));
      else
        t.Set(x, y, FloorPixel(kOpenCountry, x, y));
    }
  // A few reeds on the grass side of the sand.
  for (int k = 0; k < 3; ++k) {
    int a = 3 + k * 5;
    int bx = (sides & (kWest | kEast)) && !(sides & (kNorth | kSouth)) ? ((sides & kWest) ? 9 : 6) : a;
    int by = (sides & (kNorth | kSouth)) ? ((sides & kNorth) ? 10 : 3) : a;
    if ((sides & (kNorth | kSouth)) && (sides & (kWest | kEast))) {
      bx = (sides & kWest) ? 9 + k : 6 - k;
      by = (sides & kNorth) ? 9 + k : 6 - k;
    }
    t.Line(bx, by, bx, by + 3, p.foliageDark);
    t.Set(bx, by, MakeRgb(120, 84, 40));
  }
}

// Ripe wheat in rows: golden stalks with darker ears, the soil showing between the rows.
void PaintWheat(Image& t) {
  const Rgb soil = MakeRgb(120, 88, 50);
  const Rgb straw = MakeRgb(222, 186, 84), ear = MakeRgb(186, 140, 50), light = MakeRgb(246, 222, 140);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = (x % 4 == 3) ? soil : Shade(straw, static_cast<int>(Hash(x, y, 42) % 17) - 8);
      if (x % 4 != 3 && (y + x / 4 * 3) % 5 == 0) c = ear;
      if (x % 4 == 1 && (y + x / 4 * 3) % 5 == 1) c = light;
      t.Set(x, y, c);
    }
}

// Freshly turned soil with rows of green sprouts.
void PaintTilledSoil(Image& t) {
  const Palette& p = StylePalette(kOpenCountry);
  const Rgb soil = MakeRgb(132, 94, 56), furrow = MakeRgb(92, 62, 34);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(soil, static_cast<int>(Hash(x, y, 43) % 13) - 6);
      if (y % 4 == 3) c = furrow;
      t.Set(x, y, c);
    }
  for (int row = 0; row < 4; ++row)
    for (int x = 1 + row % 2 * 2; x < kTile; x += 4) {
      t.Set(x, row * 4 + 1, p.foliageLight);
      t.Set(x - 1, row * 4 + 2, p.foliage);
      t.Set(x + 1, row * 4 + 2, p.foliage);
    }
}

// Worn flagstones of the farmyard and the mill yard.
void PaintFarmyard(Image& t) {
  const Rgb stone = MakeRgb(176, 166, 146), joint = MakeRgb(120, 112, 96);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      int row = y / 6;
      int sx = (x + row * 5) % 8;
      int slab = (x + row * 5) / 8 * 3 + row;
      Rgb c = Shade(stone, static_cast<int>(Hash(slab, 0, 44) % 25) - 12);
      c = Shade(c, static_cast<int>(Hash(x, y, 45) % 9) - 4);
      if (sx == 7 || y % 6 == 5) c = joint;
      t.Set(x, y, c);
    }
}

// A meadow of white and violet wildflowers, thicker than the scattered blossoms.
void PaintWildflowers(Image& t) {
  PaintFloor(t, kOpenCountry);
  const Rgb white = MakeRgb(244, 244, 236), violet = MakeRgb(168, 110, 220);
  for (int k = 0; k < 7; ++k) {
    int cx = 1 + static_cast<int>(Hash(k, 0, 46) % 14), cy = 1 + static_cast<int>(Hash(k, 1, 46) % 14);
    Rgb petal = k % 2 ? violet : white;
    t.Set(cx, cy, petal);
    t.Set(cx + 1, cy, petal);
    t.Set(cx, cy + 1, petal);
    t.Set(cx + 1, cy + 1, MakeRgb(250, 226, 90));
  }
}

// Old paving overgrown with moss, inside the ruined tower and round the well.
void PaintMossyPaving(Image& t) {
  const Palette& p = StylePalette(kOpenCountry);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      int slab = (x / 8) + (y / 8) * 2;
      Rgb c = Shade(p.stone, static_cast<int>(Hash(slab, 1, 47) % 21) - 10);
      if (x % 8 == 7 || y % 8 == 7) c = p.stoneDark;
      if (Hash(x / 2, y / 2, 48) % 5 == 0) c = Mix(c, p.foliage, 170);  // moss in the cracks
      t.Set(x, y, c);
    }
}

}  // namespace

bool PaintPlainsTile(Image& t, int code, int style) {
  if (style != kOpenCountry) return false;
  if (const int sides = BankSides(code)) {
    PaintBank(t, sides);
    return true;
  }
  switch (code) {
    case kWheat:
      PaintWheat(t);
      return true;
    case kTilledSoil:
      PaintTilledSoil(t);
      return true;
    case kFarmyard:
      PaintFarmyard(t);
      return true;
    case kWildflowers:
      PaintWildflowers(t);
      return true;
    case kMossyPaving:
      PaintMossyPaving(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
