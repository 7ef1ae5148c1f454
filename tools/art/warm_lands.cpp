// The warm lands' ground. The grassland is dry country: straw grass, tussocks,
// cracked clay, a dry riverbed and the green rim of its oasis. The towers are built:
// each storey has its own floor (flagstones, terracotta, mosaic, chequer) in quiet tones
// that tell the rooms apart, a dark plinth along the walls, cracked slabs round the pits
// and sand blown in.
#include "art/warm_lands.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kWarmLands = 4;

const Rgb kEarth = MakeRgb(176, 138, 84);
const Rgb kStraw = MakeRgb(214, 190, 104);
const Rgb kStrawDark = MakeRgb(162, 132, 62);
const Rgb kClay = MakeRgb(204, 160, 106);
const Rgb kGravel = MakeRgb(150, 136, 116);
const Rgb kSandstone = MakeRgb(206, 178, 130);
const Rgb kMortar = MakeRgb(128, 100, 66);

void Speckle(Image& t, Rgb base, uint32_t salt, int spread) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Shade(base, Jitter(x, y, salt, spread) - spread / 2));
}

// Short blades of dry grass, each two or three pixels tall, over bare earth.
void PaintBlades(Image& t, int count, uint32_t salt, Rgb light, Rgb dark) {
  for (int k = 0; k < count; ++k) {
    const int x = Jitter(k, 1, salt, kTile), y = 2 + Jitter(k, 2, salt, kTile - 2);
    const int tall = 2 + Jitter(k, 3, salt, 2), lean = Jitter(k, 4, salt, 3) - 1;
    const Rgb c = Jitter(k, 5, salt, 3) == 0 ? dark : light;
    t.Line(x, y, x + lean, y - tall, c);
  }
}

void PaintDryGrass(Image& t) {
  Speckle(t, Mix(kEarth, kStraw, 120), 300, 13);
  PaintBlades(t, 34, 301, kStraw, kStrawDark);
}

// A tall clump in the middle of the cell, with its shadow, on the greener ground of
// a meadow, so a patch of tussocks reads as a meadow and not as more straw.
void PaintTussock(Image& t) {
  const Rgb olive = MakeRgb(178, 168, 86), oliveDark = MakeRgb(124, 118, 54);
  Speckle(t, Mix(kEarth, olive, 150), 305, 13);
  PaintBlades(t, 30, 306, olive, oliveDark);
  for (int x = 4; x <= 12; ++x) t.Set(x, 13, Shade(kEarth, -40));
  static constexpr int kStems[][2] = {{4, -3}, {6, -1}, {7, 0},  {8, 0}, {9, 1},
                                      {10, 2}, {12, 3}, {5, -2}, {11, 2}};
  for (const auto& s : kStems) {
    t.Line(s[0], 13, s[0] + s[1], 4 + (s[0] % 3), (s[0] % 2) ? olive : oliveDark);
    t.Set(s[0] + s[1], 4 + (s[0] % 3), MakeRgb(236, 218, 150));  // the seed heads
  }
}

// Pale clay dried into plates; the cracks meet the cell's edges at the same places on
// every side, so a patch reads as one crazed surface.
void PaintCrackedEarth(Image& t) {
  Speckle(t, kClay, 310, 9);
  const Rgb crack = Shade(kClay, -58);
  t.Line(0, 4, 5, 5, crack);
  t.Line(5, 5, 10, 2, crack);
  t.Line(10, 2, 11, 0, crack);
  t.Line(10, 2, 15, 4, crack);
  t.Line(5, 5, 6, 11, crack);
  t.Line(6, 11, 0, 12, crack);
  t.Line(6, 11, 11, 10, crack);
  t.Line(11, 10, 15, 12, crack);
  t.Line(11, 10, 11, 15, crack);
  t.Line(11, 15, 11, 15, crack);
  t.Line(4, 15, 6, 11, crack);
  // The plates' lit upper rims.
  t.Line(1, 5, 4, 6, Shade(kClay, 26));
  t.Line(7, 12, 10, 11, Shade(kClay, 26));
}

void Pebble(Image& t, int x, int y, int r, Rgb c) {
  t.Disc(x, y, r, c);
  t.Set(x - r / 2, y - r / 2 - (r > 0), Shade(c, 40));
  t.Set(x + r / 2, y + r + 1, Shade(kGravel, -44));
}

// The bed of the dry river: grey gravel and rounded stones of several colours.
void PaintPebbles(Image& t) {
  Speckle(t, kGravel, 320, 21);
  static constexpr Rgb kStones[] = {MakeRgb(190, 180, 164), MakeRgb(124, 114, 100), MakeRgb(170, 128, 92),
                                    MakeRgb(210, 204, 190)};
  static constexpr int kAt[][3] = {{3, 3, 1},  {10, 2, 1},  {7, 8, 2}, {13, 10, 1},
                                   {2, 12, 1}, {11, 14, 0}, {5, 14, 0}};
  for (int k = 0; k < 7; ++k) Pebble(t, kAt[k][0], kAt[k][1], kAt[k][2], kStones[k % 4]);
}

// Silt along the riverbed's banks: fine grey sand, ripple lines and a few stones.
void PaintRiverSilt(Image& t) {
  Speckle(t, Mix(kGravel, kClay, 140), 330, 9);
  for (int x = 0; x < kTile; ++x) {
    if (x % 7 != 6) t.Set(x, 5 + (x / 5) % 2, Shade(kGravel, -18));
    if (x % 6 != 2) t.Set(x, 11 - (x / 4) % 2, Shade(kGravel, -18));
  }
  Pebble(t, 4, 8, 1, MakeRgb(124, 114, 100));
  Pebble(t, 12, 2, 0, MakeRgb(190, 180, 164));
}

// The green that the oasis keeps alive: lush grass with darker tufts.
void PaintOasisGrass(Image& t) {
  const Palette& p = StylePalette(kWarmLands);
  Speckle(t, Mix(p.foliage, kEarth, 60), 340, 17);
  PaintBlades(t, 30, 341, p.foliageLight, p.foliageDark);
}

// Wet dark sand at the water's edge, with a few reeds.
void PaintDampSand(Image& t) {
  const Palette& p = StylePalette(kWarmLands);
  Speckle(t, MakeRgb(150, 120, 78), 350, 11);
  t.Disc(11, 10, 2, Mix(p.waterDark, MakeRgb(150, 120, 78), 120));
  t.Set(10, 9, p.waterLight);
  for (const int x : {3, 5, 6}) {
    t.Line(x, 13, x + (x == 3 ? -1 : 1), 5 + x % 3, p.foliageDark);
  }
  t.Line(5, 5, 5, 7, MakeRgb(110, 70, 34));
}

// Sandstone slabs in courses, the joints staggered so rows of cells run on. The joints
// are only a shade darker than the slabs: a whole storey is paved with them.
void PaintFlagstones(Image& t) {
  const Rgb joint = Mix(kSandstone, kMortar, 120);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int slab = (y < 8 ? 0 : 1) * 2 + ((y < 8 ? x : (x + 8) % kTile) < 10 ? 0 : 1);
      Rgb c = Shade(kSandstone, Jitter(x, y, 360, 7) - 3 + (slab * 5) % 9 - 4);
      const bool seam = y == 7 || (y < 8 && (x == 9 || x == 15)) || (y >= 8 && (x == 1 || x == 7));
      if (seam)
        c = joint;
      else if (y == 0 || y == 8)
        c = Shade(c, 8);  // the slabs' worn front edges catch the light
      t.Set(x, y, c);
    }
}

// Square terracotta tiles, four to the cell, faded by the sun, in grout of nearly their
// own colour: a warm floor, not a red grid.
void PaintTerracotta(Image& t) {
  const Palette& p = StylePalette(kWarmLands);
  const Rgb clay = Mix(p.second, kSandstone, 110), grout = Mix(clay, kSandstone, 150);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int tile = (x / 8) + 2 * (y / 8);
      Rgb c = Shade(clay, Jitter(x, y, 370, 7) - 3 + (tile == 1 || tile == 2 ? -5 : 3));
      if (x % 8 == 7 || y % 8 == 7)
        c = grout;
      else if (x % 8 == 0 || y % 8 == 0)
        c = Shade(c, 7);
      t.Set(x, y, c);
    }
}

// A mosaic of small cream tesserae with a pale blue rosette in the middle of each cell:
// a hall of it reads as a cool, finely worked floor rather than a lattice.
void PaintMosaic(Image& t) {
  const Rgb cream = MakeRgb(226, 218, 194), blue = MakeRgb(160, 182, 192), ochre = MakeRgb(214, 190, 146);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int d = (x < 8 ? 7 - x : x - 8) + (y < 8 ? 7 - y : y - 8);  // 0 in the middle, 14 in the corners
      Rgb c = Shade(cream, Jitter(x / 2, y / 2, 380, 9) - 4);           // tesserae two pixels across
      if (d <= 1)
        c = ochre;
      else if (d <= 3)
        c = blue;
      else if (d == 14)
        c = ochre;
      if (x % 2 == 1 && y % 2 == 1) c = Shade(c, -8);  // the joints between the tesserae
      t.Set(x, y, c);
    }
}

// Where floor meets wall: a course of dark footing stones over the flagstones.
void PaintWallBase(Image& t) {
  const Palette& p = StylePalette(kWarmLands);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(p.stoneDark, Jitter(x, y, 390, 15) - 4 + 22);
      if (x % 8 == 7 || y == 15 || y == 7)
        c = Shade(p.stoneDark, -18);
      else if (y == 0 || y == 8)
        c = Shade(p.stone, 6);
      t.Set(x, y, c);
    }
}

// Flagstones with sand blown into their joints and a soft dusting over them; no hard
// edge of drift, so a room of them reads as a sandy floor and not as broken slabs.
void PaintDriftedFlags(Image& t) {
  PaintFlagstones(t);
  const Palette& p = StylePalette(kWarmLands);
  const Rgb joint = Mix(kSandstone, kMortar, 120);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const Rgb sand = Shade(p.floor, Jitter(x, y, 402, 9) - 4);
      if (t.At(x, y) == joint)
        t.Set(x, y, sand);
      else
        t.Set(x, y, Mix(t.At(x, y), sand, 70 + Jitter(x / 4, y / 3, 400, 4) * 20));
    }
}

// Slabs broken by the drop beside them: a split, a missing corner, grit.
void PaintCrackedFlags(Image& t) {
  PaintFlagstones(t);
  const Rgb crack = MakeRgb(82, 62, 40);
  t.Line(2, 1, 5, 4, crack);
  t.Line(5, 4, 4, 6, crack);
  t.Line(5, 4, 8, 3, crack);
  t.Line(11, 9, 13, 13, crack);
  t.Line(13, 13, 15, 12, crack);
  t.FillRect(12, 1, 3, 2, MakeRgb(96, 74, 48));  // a chip knocked out of the slab
  t.Set(3, 11, Shade(kSandstone, -50));
  t.Set(8, 13, Shade(kSandstone, -50));
}

// Polished squares of two pale stones, only a few shades apart, eight pixels each.
void PaintChequer(Image& t) {
  const Rgb dark = MakeRgb(188, 176, 160), light = MakeRgb(214, 204, 186);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const bool darker = ((x / 8) + (y / 8)) % 2 == 0;
      Rgb c = Shade(darker ? dark : light, Jitter(x, y, 410, 5) - 2);
      if (x - y == (darker ? 2 : 3) && x % 8 > 1 && x % 8 < 5) c = Shade(c, 10);  // the polish's gleam
      t.Set(x, y, c);
    }
}

// Deep drifted sand over the floor: long soft ripples that run on from cell to cell.
void PaintSandDrift(Image& t) {
  const Palette& p = StylePalette(kWarmLands);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(p.floor, Jitter(x, y, 420, 7) - 3);
      const int ripple = (y * 2 + (x < 8 ? x / 4 : (15 - x) / 4)) % 8;
      if (ripple == 0) c = Mix(c, p.floorDark, 90);
      if (ripple == 1) c = Mix(c, p.floorLight, 110);
      t.Set(x, y, c);
    }
}

}  // namespace

bool PaintWarmLandsTile(Image& t, int code, int style) {
  if (style != kWarmLands) return false;
  switch (code) {
    case kWarmDryGrass:
      PaintDryGrass(t);
      return true;
    case kWarmTussock:
      PaintTussock(t);
      return true;
    case kWarmCrackedEarth:
      PaintCrackedEarth(t);
      return true;
    case kWarmPebbles:
      PaintPebbles(t);
      return true;
    case kWarmRiverSilt:
      PaintRiverSilt(t);
      return true;
    case kWarmOasisGrass:
      PaintOasisGrass(t);
      return true;
    case kWarmDampSand:
      PaintDampSand(t);
      return true;
    case kWarmFlagstones:
      PaintFlagstones(t);
      return true;
    case kWarmTerracotta:
      PaintTerracotta(t);
      return true;
    case kWarmMosaic:
      PaintMosaic(t);
      return true;
    case kWarmWallBase:
      PaintWallBase(t);
      return true;
    case kWarmDriftedFlags:
      PaintDriftedFlags(t);
      return true;
    case kWarmCrackedFlags:
      PaintCrackedFlags(t);
      return true;
    case kWarmChequer:
      PaintChequer(t);
      return true;
    case kWarmSandDrift:
      PaintSandDrift(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
