// Solid blocks, debris, holes, ledges, crumbling floor, fire, stairs and stepping stones.
#include <algorithm>
#include <cstdlib>

#include "art/painters.h"
#include "art/palette.h"
#include "art/rock_faces.h"
#include "art/shapes.h"

namespace tolvarin::art {
namespace {

// A shaded round lump lit from the top left, with an outline.
void Lump(Image& t, int cx, int cy, int r, Rgb base, Rgb light, Rgb dark) {
  for (int y = cy - r - 1; y <= cy + r + 1; ++y)
    for (int x = cx - r - 1; x <= cx + r + 1; ++x) {
      int dx = x - cx, dy = y - cy, d = dx * dx + dy * dy;
      // The limit r * r + r rounds the disc at about half a pixel beyond r. A lump of radius 7
      // keeps d up to 56, so it reaches 7 pixels out along each axis.
      if (d > r * r + r) continue;
      Rgb c = base;
      // The diagonal dx + dy picks the tone: with r = 7, sums below -3 are light, sums above 3 are
      // dark, and the band between keeps the base colour.
      if (dx + dy < -r / 2) c = light;
      if (dx + dy > r / 2) c = dark;
      // Tested last so that the outline wins over the shading. It is the ring between radius r - 1
      // and r: for r = 7, d from 43 to 56. At radius 1 just the centre pixel escapes it.
      if (d > (r - 1) * (r - 1) + (r - 1)) c = Shade(dark, -30);
      t.Set(x, y, c);
    }
}

// Darkens what is already in the picture under a disc moved two pixels right and down. Paint the
// floor before it and the object after it, so the object hides all but the far rim.
void Shadow(Image& t, int cx, int cy, int r) {
  for (int y = cy - r; y <= cy + r + 2; ++y)
    for (int x = cx - r; x <= cx + r + 2; ++x) {
      int dx = x - cx - 2, dy = y - cy - 2;
      // At does not check its bounds, so Inside must come first: a shadow at (8, 8) with radius 6
      // reaches column and row 16.
      if (dx * dx + dy * dy <= r * r && t.Inside(x, y)) t.Set(x, y, Mix(t.At(x, y), MakeRgb(0, 0, 0), 90));
    }
}

}  // namespace

void PaintBoulder(Image& t, int style) {
  const Palette& p = StylePalette(style);
  // Where boulders fill whole walls (the highlands, the mines and caves, the towers'
  // rubble), one lump per cell read as a grid of balls.
  if (p.ground == Ground::Snow || p.ground == Ground::Rock || p.ground == Ground::Sand) {
    PaintPackedBoulders(t, style);
    return;
  }
  PaintFloor(t, style);
  Shadow(t, 8, 8, 6);
  Lump(t, 8, 8, 7, p.rock, p.rockLight, p.rockDark);
  t.Set(5, 5, MakeRgb(235, 235, 230));
  t.Line(9, 6, 11, 9, p.rockDark);
}

void PaintCliff(Image& t, int style) {
  const Palette& p = StylePalette(style);
  // Rock that covers half a map: blocks that join up, not stripes ruled every cell.
  if (p.ground == Ground::Grass || p.ground == Ground::Snow || p.ground == Ground::Rock) {
    PaintRockFace(t, style);
    return;
  }
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // Columns go in groups of five, and the hash lifts a group's layers by 0 or 1 row, which
      // breaks the bands up. The seam test below must use the same hash: an unlifted group has
      // seams at rows 0, 4, 8 and 12, a lifted one at 3, 7, 11 and 15.
      int layer = (y + static_cast<int>(Hash(x / 5, style, 40) % 2)) / 4;
      Rgb c = layer % 2 ? p.stone : Shade(p.stone, -22);
      if ((y + static_cast<int>(Hash(x / 5, style, 40) % 2)) % 4 == 0) c = p.stoneDark;
      if (Hash(x, y, 41 + style) % 9 == 0) c = Shade(c, 20);
      t.Set(x, y, c);
    }
  t.FillRect(0, 0, kTile, 1, p.stoneLight);
  t.FillRect(0, 15, kTile, 1, Shade(p.stoneDark, -20));
}

void PaintTree(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  switch (p.ground) {
    case Ground::Snow:  // pines of several sizes, so a wood is not a lattice of one tree
      PaintPineWood(t, style);
      break;
    case Ground::Rock:  // a giant cave mushroom
      t.FillRect(6, 8, 4, 8, MakeRgb(220, 210, 190));
      t.FillRect(9, 8, 1, 8, MakeRgb(170, 160, 140));
      Lump(t, 8, 6, 6, p.foliage, p.foliageLight, p.foliageDark);
      t.FillRect(0, 9, kTile, 1, Shade(p.floor, -10));
      t.FillRect(5, 4, 2, 2, MakeRgb(240, 230, 230));
      t.FillRect(10, 6, 2, 1, MakeRgb(240, 230, 230));
      break;
    case Ground::Sand:  // a cactus
      t.FillRect(6, 1, 4, 15, p.foliage);
      t.FillRect(6, 1, 1, 15, p.foliageLight);
      t.FillRect(9, 1, 1, 15, p.foliageDark);
      t.FillRect(2, 5, 4, 2, p.foliage);
      t.FillRect(2, 2, 2, 4, p.foliage);
      t.FillRect(10, 8, 4, 2, p.foliage);
      t.FillRect(12, 4, 2, 5, p.foliage);
      for (int y = 3; y < 15; y += 3) t.Set(8, y, MakeRgb(250, 240, 200));
      break;
    default:  // a round leafy tree
      // Order matters here: shadow, trunk, crown. The crown reaches down to row 14, so just the
      // trunk's bottom row stays visible.
      Shadow(t, 8, 7, 7);
      t.FillRect(7, 11, 3, 5, p.woodDark);
      Lump(t, 8, 7, 7, p.foliage, p.foliageLight, p.foliageDark);
      // Dark leaf specks at places fixed by the style. Their range, x 3 to 12 and y 2 to 10, stays
      // within the crown even at its farthest corner, (3, 2), where d is 50 against a limit of 56.
      for (int k = 0; k < 6; ++k)
        t.Set(3 + static_cast<int>(Hash(k, style, 42) % 10), 2 + static_cast<int>(Hash(k, style, 43) % 9),
              p.foliageDark);
      if (p.ground == Ground::Cobbles) t.Set(10, 5, p.bloom);  // fruit in the town's gardens
      break;
  }
}

void PaintBush(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  if (p.ground == Ground::Rock || p.ground == Ground::Cobbles) {  // a wooden crate
    t.FillRect(1, 1, 14, 14, p.wood);
    t.Frame(1, 1, 14, 14, p.woodDark);
    t.Frame(2, 2, 12, 12, p.woodLight);
    t.Line(3, 3, 12, 12, p.woodDark);
    t.Line(3, 12, 12, 3, p.woodDark);
    // The crate's shadow on the floor, one pixel to the right of the box and below it.
    t.FillRect(2, 15, 14, 1, Mix(p.floor, MakeRgb(0, 0, 0), 100));
    return;
  }
  if (p.ground == Ground::Snow) {
    PaintJuniper(t, style);
    return;
  }
  Rgb base = p.ground == Ground::Sand ? MakeRgb(150, 140, 70) : p.foliage;
  Rgb light = p.ground == Ground::Snow ? MakeRgb(236, 244, 250)
                                       : (p.ground == Ground::Sand ? MakeRgb(196, 180, 100) : p.foliageLight);
  Rgb dark = p.ground == Ground::Sand ? MakeRgb(96, 86, 40) : p.foliageDark;
  // Four lumps at the corners and one in the middle, which comes last so that it lies over the
  // other four and ties them into one bush.
  Lump(t, 5, 5, 4, base, light, dark);
  Lump(t, 11, 5, 4, base, light, dark);
  Lump(t, 5, 11, 4, base, light, dark);
  Lump(t, 11, 11, 4, base, light, dark);
  Lump(t, 8, 8, 4, base, light, dark);
}

void PaintLogs(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  for (int k = 0; k < 3; ++k) {
    int y = 1 + k * 5;
    t.FillRect(1, y, 14, 4, p.wood);
    t.FillRect(1, y, 14, 1, p.woodLight);
    t.FillRect(1, y + 3, 14, 1, p.woodDark);
    // The cut end of the log, with its rings.
    t.FillRect(12, y, 3, 4, MakeRgb(214, 180, 120));
    t.Set(13, y + 1, p.woodDark);
    t.Set(13, y + 2, p.woodDark);
    t.Frame(12, y, 3, 4, p.woodDark);
  }
}

void PaintCrackedBlock(Image& t, int style) {
  const Palette& p = StylePalette(style);
  // PaintDebris mixes its base colour the same way, so the pieces match the block. Change both
  // together.
  Rgb base = Mix(p.stone, MakeRgb(150, 130, 110), 100);
  t.FillRect(0, 0, kTile, kTile, Shade(base, -50));
  t.FillRect(1, 1, 14, 14, base);
  // The bevel depends on the order of these fills: the left side overwrites the top's corner, and
  // the dark bottom and right sides overwrite the ends of the light ones.
  t.FillRect(1, 1, 14, 2, Shade(base, 30));
  t.FillRect(1, 1, 2, 14, Shade(base, 20));
  t.FillRect(1, 13, 14, 2, Shade(base, -30));
  t.FillRect(13, 1, 2, 14, Shade(base, -30));
  Rgb crack = MakeRgb(30, 26, 24);
  // The segments share their end points, so the crack runs unbroken from top to bottom, with side
  // branches leaving at (9, 8) and (6, 5).
  t.Line(7, 1, 6, 5, crack);
  t.Line(6, 5, 9, 8, crack);
  t.Line(9, 8, 7, 11, crack);
  t.Line(7, 11, 9, 14, crack);
  t.Line(9, 8, 13, 7, crack);
  t.Line(6, 5, 2, 6, crack);
}

void PaintDebris(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  Rgb base = Mix(p.stone, MakeRgb(150, 130, 110), 100);
  // Each piece is x, y and size, drawn as a square of side size + 1: {3, 4, 2} covers x 3 to 5 and
  // y 4 to 6, lit at its first corner and dark at the opposite one.
  const int pieces[6][3] = {{3, 4, 2}, {10, 3, 1}, {7, 9, 2}, {12, 11, 1}, {3, 12, 1}, {13, 6, 1}};
  for (const auto& q : pieces) {
    t.FillRect(q[0], q[1], q[2] + 1, q[2] + 1, base);
    t.Set(q[0], q[1], Shade(base, 30));
    t.Set(q[0] + q[2], q[1] + q[2], Shade(base, -40));
  }
}

void PaintRubble(Image& t, int style) {
  PaintFloor(t, style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Mix(t.At(x, y), MakeRgb(120, 110, 96), 120));  // dust
  const int chunks[7][3] = {{4, 4, 3},   {11, 4, 2}, {8, 9, 3}, {3, 11, 2},
                            {12, 12, 2}, {13, 8, 1}, {6, 14, 1}};
  for (const auto& q : chunks)
    Lump(t, q[0], q[1], q[2], MakeRgb(130, 126, 120), MakeRgb(180, 176, 170), MakeRgb(80, 76, 72));
}

// Fills the whole cell with near-black grain first, so no floor is needed beneath; the variant
// then adds the edges. A variant outside 0 to 3 stays plain dark.
void PaintHole(Image& t, int style, int variant) {
  const Palette& p = StylePalette(style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(MakeRgb(14, 12, 16), static_cast<int>(Hash(x, y, 50 + variant) % 5));
      t.Set(x, y, c);
    }
  if (variant == 0 || variant == 3) {
    // The lip of the pit and its upper wall catch the light.
    for (int x = 0; x < kTile; ++x) {
      t.Set(x, 0, FloorPixel(style, x, 0));
      t.Set(x, 1, p.floorDark);
      // The wall fades into the pit: the blend grows from 0 at row 2 to 200 of 256 at row 6, and
      // every fourth column is darker.
      for (int y = 2; y < 7; ++y)
        t.Set(x, y, Mix(Shade(p.rockDark, (x % 4 == 0) ? -20 : 0), MakeRgb(14, 12, 16), (y - 2) * 50));
    }
  }
  if (variant == 1) {
    for (int y = 0; y < kTile; ++y) {  // faint shaft walls going down
      t.Set(0, y, MakeRgb(40, 36, 40));
      t.Set(15, y, MakeRgb(40, 36, 40));
    }
  }
  if (variant == 2) {  // a crevasse between two banks
    for (int y = 0; y < kTile; ++y) {
      // Both banks change every two rows, left at 2 to 4 and right at 11 to 13. Even at its
      // narrowest the gap spans x 5 to 10, so the blue line at x = 8 never touches a bank.
      int left = 2 + static_cast<int>(Hash(y / 2, 0, 52) % 3),
          right = 13 - static_cast<int>(Hash(y / 2, 1, 52) % 3);
      for (int x = 0; x < left; ++x) t.Set(x, y, FloorPixel(style, x, y));
      for (int x = right + 1; x < kTile; ++x) t.Set(x, y, FloorPixel(style, x, y));
      t.Set(left, y, p.rockDark);
      t.Set(right, y, p.rockDark);
      t.Set(8, y, MakeRgb(30, 40, 80));
    }
  }
  if (variant == 3) {  // a glow far below: it leads somewhere
    t.Ring(8, 10, 4, MakeRgb(70, 90, 170));
    t.Ring(8, 10, 2, MakeRgb(120, 150, 230));
  }
}

void PaintLedge(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  for (int x = 0; x < kTile; ++x) {
    t.Set(x, 5, p.floorLight);
    t.Set(x, 6, p.rockLight);
    t.Set(x, 7, x % 4 == 1 ? p.rockDark : p.rock);
    t.Set(x, 8, p.rockDark);
    // Reads the floor back to darken it as the ledge's shadow, so PaintFloor must have run first.
    t.Set(x, 9, Mix(t.At(x, 9), MakeRgb(0, 0, 0), 110));
  }
  DrawMask(t, 0, 0, kChevron, kDown, Shade(p.rockDark, -20), kTransparent);
}

void PaintCrumbling(Image& t, int style, int stage) {
  const Palette& p = StylePalette(style);
  // Water goes down first because the lost pieces of slab are simply skipped and leave it showing.
  PaintWater(t, style);
  Rgb slab = MakeRgb(176, 150, 112);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // Later stages lose more of the slab: gaps open where the hash is low.
      int keep = 100 - stage * 30;
      // The hash ignores the stage, so a 3 by 3 piece that has fallen stays gone later on. The
      // share kept is 100, 70, 40 for stages 0, 1, 2: a piece with value 55 survives stage 1 and
      // is missing at stage 2.
      bool piece = static_cast<int>(Hash(x / 3, y / 3, 60) % 100) < keep || (stage == 0);
      if (!piece) continue;
      Rgb c = Shade(slab, static_cast<int>(Hash(x, y, 61) % 11) - 5);
      if (x == 0 || y == 0) c = Shade(slab, 26);
      if (x == 15 || y == 15) c = Shade(slab, -40);
      t.Set(x, y, c);
    }
  Rgb crack = MakeRgb(70, 54, 40);
  t.Line(3, 0, 6, 6, crack);
  t.Line(6, 6, 15, 9, crack);
  if (stage >= 1) {
    t.Line(6, 6, 3, 15, crack);
    t.Line(10, 0, 9, 7, crack);
    t.Line(0, 10, 5, 9, crack);
  }
  if (stage >= 2) {
    t.Line(12, 8, 13, 15, crack);
    t.Line(0, 4, 4, 3, crack);
  }
  (void)p;
}

// Works out a heat for each pixel from four overlapping tongues and turns it into red, orange or
// yellow. Heat 0 leaves the ash beneath.
void PaintFire(Image& t, int style) {
  PaintAsh(t, style);
  const int tongues[4][3] = {{4, 11, 3}, {8, 14, 4}, {12, 10, 3}, {6, 8, 2}};  // centre x, height, half width
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      int heat = 0;
      for (const auto& f : tongues) {
        int top = 15 - f[1];
        if (y < top) continue;
        // The flame widens downwards and reaches its half width about midway. For {8, 14, 4} the
        // top is row 1, and the width is 0 there, 4 at row 8 and 7 at row 15.
        int width = f[2] * (y - top + 2) / (f[1] / 2 + 2);
        int dx = std::abs(x - f[0]);
        // Heat falls from 3 on the axis to 1 at the edge, with one more below row 11; where
        // tongues overlap the hottest counts. At width 4, distances 0 to 4 give 3, 3, 2, 2, 1.
        if (dx <= width) heat = std::max(heat, 3 - dx * 3 / (width + 1) + (y > 11 ? 1 : 0));
      }
      if (heat > 0 && Hash(x, y, 70) % 7 == 0) --heat;  // ragged edges
      if (heat == 1) t.Set(x, y, MakeRgb(204, 44, 20));
      if (heat == 2) t.Set(x, y, MakeRgb(248, 132, 28));
      if (heat >= 3) t.Set(x, y, MakeRgb(255, 224, 110));
    }
}

void PaintStairs(Image& t, int style, bool up) {
  const Palette& p = StylePalette(style);
  for (int step = 0; step < 5; ++step) {
    // Five steps of three rows fill rows 1 to 15, and the dark strip drawn afterwards takes row 0,
    // so the cell needs no floor.
    int y = 1 + step * 3;
    // Up: the steps brighten towards the top; down: they sink into the dark.
    int light = up ? 40 - step * 14 : 10 - step * 22;
    Rgb c = Shade(p.rock, light);
    t.FillRect(0, y, kTile, 3, c);
    t.FillRect(0, y, kTile, 1, Shade(c, 24));
    t.FillRect(0, y + 2, kTile, 1, Shade(c, -24));
  }
  t.FillRect(0, 0, kTile, 1, p.rockDark);
  t.FillRect(0, 0, 2, kTile, p.rockDark);
  t.FillRect(14, 0, 2, kTile, p.rockDark);
  // A pale chevron at the far end says which way the stairs lead.
  DrawMask(t, 0, up ? 0 : 1, kChevron, up ? kUp : kDown, MakeRgb(250, 250, 240), MakeRgb(40, 36, 30));
}

void PaintSteppingStone(Image& t, int style, int dots) {
  const Palette& p = StylePalette(style);
  PaintWater(t, style);
  for (int y = 3; y <= 12; ++y)
    for (int x = 2; x <= 13; ++x) {
      // Doubled coordinates put the centre at 7.5, between two pixels. Stretching dy by 6/5
      // flattens the stone: row 3 gives dy = -10, which leaves x 6 to 9 there.
      int dx = x * 2 - 15, dy = (y * 2 - 15) * 6 / 5;
      if (dx * dx + dy * dy > 120) continue;
      Rgb c = dx + dy < -6 ? p.rockLight : (dx + dy > 8 ? p.rockDark : p.rock);
      t.Set(x, y, c);
    }
  // The marks stay two pixels apart and the start shifts with their number to keep them near the
  // middle: one sits at x 7, two at 6 and 8, three at 5, 7 and 9.
  for (int k = 0; k < dots; ++k) t.FillRect(5 + k * 2 + (3 - dots), 7, 1, 2, MakeRgb(250, 250, 240));
}

}  // namespace tolvarin::art
