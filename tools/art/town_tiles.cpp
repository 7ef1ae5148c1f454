// Hiacojira Town's own pictures (tile style 3 only): clay roofs over plastered
// house fronts, dressed stone, the squares' flagstones and their worn edges,
// lawns and flower beds, fountains and the market's stalls.
// Each keeps what its rule means readable: solids fill the cell, floors stay
// flat, and a stall's open side shows the street's cobbles.
#include "art/town_tiles.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kTownStyle = 3;

// Overlapping courses of clay tiles, each course's rounded lower edge in shadow,
// so a block of roof cells reads as one roof.
void PaintRoof(Image& t) {
  const Rgb clay = MakeRgb(178, 74, 52), light = MakeRgb(214, 112, 80), dark = MakeRgb(112, 40, 30);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int course = y / 4, inCourse = y % 4;
      const int tileX = (x + (course % 2) * 2) % 4;  // tiles of alternate courses are offset
      Rgb c = Shade(clay, Jitter(x, y, 401, 13) - 6 - inCourse * 5);
      if (inCourse == 0) c = light;
      if (inCourse == 3 && tileX != 1 && tileX != 2) c = dark;  // the curve below each tile
      if (tileX == 0 && inCourse > 0) c = Shade(c, -26);
      t.Set(x, y, c);
    }
}

// The front of a house under the eaves: the roof's shadow, a timber beam, pale
// plaster and a shuttered window in the middle.
void PaintFront(Image& t, const Palette& p) {
  const Rgb plaster = MakeRgb(232, 220, 190);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Shade(plaster, Jitter(x, y, 402, 9) - 4));
  t.FillRect(0, 0, kTile, 2, MakeRgb(96, 40, 30));   // the eaves' shadow
  t.FillRect(0, 2, kTile, 2, p.woodDark);            // the beam
  t.FillRect(0, 14, kTile, 2, Shade(p.stone, -10));  // the plinth
  // The window: a dark pane between green shutters, a white sill.
  t.FillRect(5, 6, 6, 6, MakeRgb(52, 66, 86));
  t.Line(8, 6, 8, 11, MakeRgb(200, 190, 160));
  t.Line(5, 9, 10, 9, MakeRgb(200, 190, 160));
  t.FillRect(3, 6, 2, 6, MakeRgb(60, 120, 76));
  t.FillRect(11, 6, 2, 6, MakeRgb(60, 120, 76));
  t.FillRect(4, 12, 8, 1, MakeRgb(246, 244, 236));
}

// Dressed grey stone in courses with dark mortar, so a wall stands out from the paving.
void PaintMasonry(Image& t) {
  const Rgb stone = MakeRgb(146, 142, 136), mortar = MakeRgb(72, 68, 64);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int row = y / 5;
      const int shift = (row % 2) * 4;
      const bool joint = y % 5 == 4 || (x + shift) % 8 == 7;
      const int block = (x + shift) / 8 + row * 3;
      Rgb c = joint ? mortar : Shade(stone, static_cast<int>(Hash(block, 0, 403) % 17) - 8);
      if (!joint && y % 5 == 0) c = Shade(c, 16);  // the top of each block catches the light
      t.Set(x, y, c);
    }
}

// Large square flagstones in two tones, set in a chequer.
void PaintPaving(Image& t) {
  const Rgb a = MakeRgb(212, 198, 164), b = MakeRgb(196, 180, 146), joint = MakeRgb(140, 128, 104);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = ((x / 8 + y / 8) % 2 ? a : b);
      c = Shade(c, Jitter(x, y, 404, 7) - 3);
      if (x % 8 == 0 || y % 8 == 0) c = joint;
      t.Set(x, y, c);
    }
}

// Setts worn smooth: the cobbles paler and flatter, dust in their joints.
void PaintWorn(Image& t) {
  const Rgb dust = MakeRgb(186, 172, 146);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const Rgb cobble = FloorPixel(kTownStyle, x, y);
      Rgb c = Mix(cobble, dust, 110);
      if (Red(cobble) < 130) c = Mix(cobble, dust, 200);  // the joints fill with dust
      if (Hash(x / 3, y / 3, 406) % 5 == 0) c = Shade(c, 12);
      t.Set(x, y, c);
    }
}

// A clipped lawn: fine stripes of two greens.
void PaintLawn(Image& t, const Palette& p) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = (x / 4) % 2 ? p.foliageLight : Shade(p.foliageLight, -18);
      c = Shade(c, Jitter(x, y, 407, 15) - 7);
      if (Jitter(x, y, 408, 19) == 0) c = p.foliage;
      t.Set(x, y, c);
    }
}

// Dark soil with a row of flowers across it, in the town's colours.
void PaintFlowers(Image& t, const Palette& p) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Shade(MakeRgb(104, 72, 48), Jitter(x, y, 409, 13) - 6));
  const Rgb blooms[] = {p.bloom, p.bloom2, MakeRgb(240, 240, 250), MakeRgb(150, 110, 220)};
  for (int k = 0; k < 4; ++k) {
    const int cx = 2 + k * 4, cy = 4 + (k % 2) * 7;
    t.FillRect(cx - 1, cy - 1, 3, 3, p.foliage);
    t.Set(cx, cy - 1, blooms[k]);
    t.Set(cx - 1, cy, blooms[k]);
    t.Set(cx + 1, cy, blooms[k]);
    t.Set(cx, cy + 1, blooms[k]);
    t.Set(cx, cy, MakeRgb(250, 230, 120));
  }
}

// A round basin of stone on the paving, water in it and the jet in the middle.
void PaintFountain(Image& t, const Palette& p) {
  PaintPaving(t);
  t.Disc(8, 8, 7, MakeRgb(150, 140, 122));
  t.Disc(8, 8, 6, MakeRgb(196, 186, 164));
  t.Disc(8, 8, 5, p.water);
  t.Ring(8, 8, 3, p.waterLight);
  t.Disc(8, 8, 1, MakeRgb(240, 248, 255));
  t.Set(6, 5, MakeRgb(240, 248, 255));
  t.Set(10, 11, MakeRgb(240, 248, 255));
}

// A stall's striped awning and its corner posts, over the cobbles of the street.
void PaintStall(Image& t, const Palette& p, bool openSouth) {
  PaintFloor(t, kTownStyle);
  const Rgb red = MakeRgb(200, 52, 48), cream = MakeRgb(244, 232, 200);
  const int awningTop = openSouth ? 0 : 7;  // the awning on the closed side
  for (int y = awningTop; y < awningTop + 9; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, ((x / 3) % 2 ? cream : red));
  const int hem = openSouth ? awningTop + 8 : awningTop;
  for (int x = 0; x < kTile; ++x) t.Set(x, hem, Shade(((x / 3) % 2 ? cream : red), -50));
  // Posts down the closed sides.
  t.FillRect(0, 0, 2, kTile, p.woodDark);
  t.FillRect(14, 0, 2, kTile, p.woodDark);
  // The wares on the counter under the awning: a basket of fruit.
  const int wy = openSouth ? 10 : 3;
  t.FillRect(5, wy, 6, 3, p.wood);
  t.Set(6, wy, MakeRgb(230, 150, 40));
  t.Set(8, wy, MakeRgb(200, 40, 40));
  t.Set(9, wy + 1, MakeRgb(240, 200, 60));
  if (!openSouth) t.FillRect(0, 15, kTile, 1, p.woodDark);  // the counter's front
}

}  // namespace

bool PaintTownTile(Image& t, int code, int style) {
  if (style != kTownStyle) return false;
  const Palette& p = StylePalette(style);
  switch (code) {
    case kTownRoof:
      PaintRoof(t);
      return true;
    case kTownFront:
      PaintFront(t, p);
      return true;
    case kTownMasonry:
      PaintMasonry(t);
      return true;
    case kTownPaving:
      PaintPaving(t);
      return true;
    case kTownWorn:
      PaintWorn(t);
      return true;
    case kTownLawn:
      PaintLawn(t, p);
      return true;
    case kTownFlowers:
      PaintFlowers(t, p);
      return true;
    case kTownFountain:
      PaintFountain(t, p);
      return true;
    case kTownStallSouth:
      PaintStall(t, p, true);
      return true;
    case kTownStallNorth:
      PaintStall(t, p, false);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
