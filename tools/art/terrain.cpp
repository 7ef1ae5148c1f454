// Ground pictures: floors of the five styles, water, ice, paths and the plain ornaments.
#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

// The same style, pixel and salt hash to the same value in 0..range - 1, so a picture comes out
// alike on each run. Salts are spaced by 16 so that styles 0..4 of one salt stay clear of the
// next, and range must be above zero because it divides.
int Noise(int style, int x, int y, uint32_t salt, int range) {
  return static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), salt * 16 + style) %
                          static_cast<uint32_t>(range));
}

// Needs x and y in 0..15. The second blade test looks at the row below, with row 16 wrapped to 0,
// so a seed darkens its own pixel and the one above; a seed in row 0 ends in row 15 of the tile
// above.
Rgb GrassPixel(const Palette& p, int style, int x, int y) {
  Rgb c = Shade(p.floor, Noise(style, x, y, 1, 17) - 8);
  int n = Noise(style, x, y, 2, 40);
  // Short dark blades two pixels tall, and a few light tips.
  if (n < 3 || Noise(style, x, (y + 1) & 15, 2, 40) < 3) c = p.floorDark;
  if (n == 39) c = p.floorLight;
  return c;
}

Rgb SnowPixel(const Palette& p, int style, int x, int y) {
  Rgb c = Shade(p.floor, Noise(style, x, y, 1, 9) - 4);
  // Soft drifts: a gentle diagonal shading band, periodic in the 16-pixel cell.
  int band = (x + 2 * y) % 16;
  // Moving one tile changes x + 2y by 16 or 32, which leaves band as it was, so the drift runs on
  // across tile borders.
  if (band < 3) c = Mix(c, p.floorDark, 60);
  int n = Noise(style, x, y, 2, 60);
  if (n == 0) c = p.floorDark;
  if (n > 56) c = p.floorLight;
  return c;
}

Rgb RockPixel(const Palette& p, int style, int x, int y) {
  Rgb c = Shade(p.floor, Noise(style, x, y, 1, 15) - 7);
  int n = Noise(style, x, y, 2, 30);
  if (n < 2) c = p.floorDark;
  if (n == 29) c = p.floorLight;
  // Blotches of a darker layer, chosen per 4 x 4 block.
  if (Noise(style, x / 4, y / 4, 3, 5) == 0) c = Mix(c, p.floorDark, 90);
  return c;
}

Rgb CobblePixel(const Palette& p, int style, int x, int y) {
  // Rounded setts, two rows of two per cell, the second row shifted by half a stone.
  int row = y / 8;
  int sx = (x + (row % 2) * 4) % 8;
  int sy = y % 8;
  // The stone's number, not the pixel, picks the tint, so a sett has one tone. At x = 5, y = 9 the
  // row is 1, sx and sy are both 1 and the number is 5; sx + sy = 2 then puts the pixel on the lit
  // upper left edge.
  int stone = ((x + (row % 2) * 4) / 8) * 4 + row;
  bool corner = (sx == 0 || sx == 6) && (sy == 0 || sy == 6);
  if (sx == 7 || sy == 7 || corner) return p.floorDark;
  Rgb c = Shade(p.floor, Noise(style, stone, 0, 4, 31) - 15);
  if (sx + sy <= 2) c = Shade(c, 18);
  if (sx + sy >= 10) c = Shade(c, -18);
  return Shade(c, Noise(style, x, y, 1, 7) - 3);
}

// The ripples fall on rows 0, 6 and 12 for x % 8 in 0..3, on rows 4 and 10 for 4 and 5, and leave
// 6 and 7 bare.
Rgb SandPixel(const Palette& p, int style, int x, int y) {
  Rgb c = Shade(p.floor, Noise(style, x, y, 1, 11) - 5);
  // Wind ripples: short offset dashes that repeat every 16 pixels.
  if ((y + (x / 4) % 2 * 2) % 6 == 0 && (x % 8) < 6) c = Mix(c, p.floorDark, 150);
  if (Noise(style, x, y, 2, 50) == 0) c = p.floorLight;
  return c;
}

}  // namespace

// Wraps the coordinates before choosing a ground, since the pixel functions count on 0..15;
// callers may pass positions beyond one tile. A ground without a case gets the flat floor colour.
Rgb FloorPixel(int style, int x, int y) {
  const Palette& p = StylePalette(style);
  x &= 15;
  y &= 15;
  switch (p.ground) {
    case Ground::Grass:
      return GrassPixel(p, style, x, y);
    case Ground::Snow:
      return SnowPixel(p, style, x, y);
    case Ground::Rock:
      return RockPixel(p, style, x, y);
    case Ground::Cobbles:
      return CobblePixel(p, style, x, y);
    case Ground::Sand:
      return SandPixel(p, style, x, y);
  }
  return p.floor;
}

void PaintFloor(Image& t, int style) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, FloorPixel(style, x, y));
}

void PaintWater(Image& t, int style) {
  const Palette& p = StylePalette(style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(p.water, Noise(style, x, y, 5, 9) - 4);
      // Each band of four rows shifts its waves by five pixels. In row 5 the light dash covers x =
      // 3..5 and 11..13, and in row 6 one dark pixel follows at 6 and 14.
      int phase = (x + (y / 4) * 5) % 8;
      if (y % 4 == 1 && phase < 3) c = p.waterLight;
      if (y % 4 == 2 && phase == 3) c = p.waterDark;
      t.Set(x, y, c);
    }
}

void PaintIce(Image& t, int style) {
  const Palette& p = StylePalette(style);
  Rgb ice = Mix(MakeRgb(196, 230, 246), p.water, 40);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(ice, Noise(style, x, y, 6, 7) - 3);
      if ((x + y) % 11 == 0) c = MakeRgb(248, 252, 255);
      t.Set(x, y, c);
    }
  Rgb crack = Mix(ice, p.waterDark, 120);
  t.Line(2, 4, 6, 7, crack);
  t.Line(6, 7, 5, 12, crack);
  t.Line(6, 7, 11, 9, crack);
  t.Line(11, 9, 14, 8, crack);
  // Drawn after the sheen and the cracks, so the rim stays unbroken where a diagonal reaches the
  // border.
  t.Frame(0, 0, kTile, kTile, Mix(ice, p.waterLight, 128));
}

void PaintPath(Image& t, int style) {
  const Palette& p = StylePalette(style);
  // This value remains in use if the ground matches no case below.
  Rgb base = MakeRgb(170, 134, 88);
  switch (p.ground) {
    case Ground::Grass:
      base = MakeRgb(170, 134, 88);
      break;
    case Ground::Snow:
      base = MakeRgb(192, 200, 216);
      break;
    case Ground::Rock:
      base = MakeRgb(128, 116, 100);
      break;
    case Ground::Cobbles:
      base = MakeRgb(176, 168, 150);
      break;
    case Ground::Sand:
      base = MakeRgb(196, 158, 100);
      break;
  }
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(base, Noise(style, x, y, 7, 13) - 6);
      int n = Noise(style, x, y, 8, 24);
      // The speckles are shaded from base rather than c, so they keep one tone whatever the grain
      // under them.
      if (n == 0) c = Shade(base, -40);
      if (n == 1) c = Shade(base, 30);
      if (p.ground == Ground::Cobbles && (x == 15 || y == 15)) c = Shade(base, -36);  // flagstone joints
      t.Set(x, y, c);
    }
}

void PaintAsh(Image& t, int style) {
  const Palette& p = StylePalette(style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // Starts from the floor's own pixel, so the ground's pattern still shows faintly through the
      // grey.
      Rgb c = Mix(FloorPixel(style, x, y), MakeRgb(84, 80, 76), 190);
      int n = Noise(style, x, y, 9, 20);
      if (n < 2) c = MakeRgb(40, 38, 36);
      if (n == 19) c = MakeRgb(170, 166, 160);
      t.Set(x, y, c);
    }
  (void)p;
}

void PaintPlanks(Image& t, int style) {
  const Palette& p = StylePalette(style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      int board = y / 4;
      // Hashing the board number with a fixed y gives all 16 pixels of a board's length the same
      // tone. The ends fall at x = 0, 11, 6 and 1 for boards 0..3, so no two neighbouring boards
      // end together.
      Rgb c = Shade(p.wood, Noise(style, board, 0, 10, 17) - 8);
      if ((x + board * 5) % 16 == 0) c = p.woodDark;  // board ends
      if (y % 4 == 3) c = p.woodDark;
      if (y % 4 == 0) c = Shade(c, 18);
      if (Noise(style, x, y, 11, 12) == 0) c = Shade(c, -16);  // grain
      t.Set(x, y, c);
    }
  // The nails sit three pixels past each board's end, wrapping at the tile border: x = 3, 8, 13
  // and 2. They come last so that the grain cannot darken them.
  for (int board = 0; board < 4; ++board) t.Set((board * 5 + 3) % 16, board * 4 + 1, MakeRgb(60, 60, 64));
}

// Paints the floor first and lays the ornament over it. Positions hash only the style and the
// item's index, so cells of one kind and style are identical; kind should not be negative, as the
// remainder would then match no case except at multiples of 8.
void PaintDecoration(Image& t, int style, int kind) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  switch (kind % 8) {
    case 0:  // flowers, crystals or shells: three small blossoms
      for (int k = 0; k < 3; ++k) {
        // Centres lie in 3..12, which keeps the petals one pixel around them inside the tile.
        int cx = 3 + static_cast<int>(Hash(style, k, 20) % 10),
            cy = 3 + static_cast<int>(Hash(style, k, 21) % 10);
        Rgb petal = k == 1 ? p.bloom2 : p.bloom;
        t.Set(cx - 1, cy, petal);
        t.Set(cx + 1, cy, petal);
        t.Set(cx, cy - 1, petal);
        t.Set(cx, cy + 1, petal);
        t.Set(cx, cy, MakeRgb(250, 240, 150));
      }
      break;
    case 1:  // pebbles
      for (int k = 0; k < 4; ++k) {
        int cx = 2 + static_cast<int>(Hash(style, k, 22) % 12),
            cy = 2 + static_cast<int>(Hash(style, k, 23) % 12);
        t.FillRect(cx, cy, 2, 2, p.stone);
        t.Set(cx, cy, p.stoneLight);
        t.Set(cx + 1, cy + 1, p.stoneDark);
      }
      break;
    case 2:  // a tuft of tall blades
      for (int k = 0; k < 5; ++k) {
        // Even blades lean left and odd ones right, so the tips land in columns 3, 7, 7, 11 and 11
        // and the tuft closes into clumps.
        int bx = 4 + k * 2, top = 4 + static_cast<int>(Hash(style, k, 24) % 4);
        t.Line(bx, 13, bx + (k % 2 ? 1 : -1), top, k % 2 ? p.foliageDark : p.foliage);
        t.Set(bx + (k % 2 ? 1 : -1), top, p.foliageLight);
      }
      break;
    case 3:  // cracks in the ground
      t.Line(2, 3, 6, 6, p.floorDark);
      t.Line(6, 6, 6, 10, p.floorDark);
      t.Line(6, 10, 11, 13, p.floorDark);
      t.Line(6, 6, 12, 4, p.floorDark);
      break;
    case 4:  // fallen leaves or twigs
      t.Line(3, 11, 9, 8, p.woodDark);
      t.Line(9, 8, 12, 9, p.woodDark);
      t.FillRect(11, 4, 2, 2, p.bloom);
      t.FillRect(4, 5, 2, 1, p.woodLight);
      break;
    case 5:  // furrows, as on a field
      // Starts at 1 because the sprouts are set in the row above each furrow.
      for (int y = 1; y < kTile; y += 4) {
        t.FillRect(0, y, kTile, 1, p.woodDark);
        for (int x = 1; x < kTile; x += 3) t.Set(x, y - 1, p.foliageLight);
      }
      break;
    case 6:  // a little mushroom or crystal
      t.FillRect(7, 9, 2, 4, MakeRgb(230, 226, 210));
      t.FillRect(5, 7, 6, 2, p.bloom2);
      t.FillRect(6, 6, 4, 1, p.bloom2);
      t.Set(7, 7, MakeRgb(250, 250, 250));
      break;
    case 7:  // a small puddle
      t.FillRect(4, 7, 8, 3, p.water);
      // The narrower, taller rectangle over the wide one cuts the corners and makes the puddle
      // look round.
      t.FillRect(5, 6, 6, 5, p.water);
      t.FillRect(6, 7, 3, 1, p.waterLight);
      break;
  }
}

}  // namespace tolvarin::art
