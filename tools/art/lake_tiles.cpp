// Hexadiemme Lake's own decoration (tile style 3 only): beaches, shores with their
// edges and corners, reeds, deep water, the jetty-side flagstones, the beacon, the
// thatch of boathouses and huts, and the ribs of sunken boats.
// Plain cells to the game; the pictures make the lake read as a lake.
#include "art/lake_tiles.h"

#include <cmath>

#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kLakeStyle = 3;

Rgb SandPixel(int x, int y) {
  const Rgb sand = MakeRgb(222, 204, 150);
  const uint32_t h = Hash(x, y, 331) % 16;
  if (h == 0) return MakeRgb(186, 164, 112);
  if (h == 1) return MakeRgb(240, 228, 186);
  return Shade(sand, static_cast<int>(Hash(x, y, 332) % 9) - 4);
}

Rgb WaterPixel(const Palette& p, int x, int y) {
  Rgb c = Shade(p.water, static_cast<int>(Hash(x, y, 333) % 7) - 3);
  const int phase = (x + (y / 4) * 5) % 8;
  if (y % 4 == 1 && phase < 3) c = p.waterLight;
  return c;
}

// How far a pixel lies into the water, in pixels, for sand with water beyond the sides
// in `wet` (bits: 1 north, 2 east, 4 south, 8 west). A straight shore runs 6 pixels in
// from its wet side; a corner bends round as a quarter circle that meets both
// neighbouring straight shores, so a spit's end is round instead of square.
int ShoreDepth(int wet, int x, int y) {
  constexpr int kReach = 9;  // the land's width across a straight shore cell
  const bool north = wet & 1, east = wet & 2, south = wet & 4, west = wet & 8;
  if ((north || south) && (east || west)) {
    const double cx = east ? 0 : kTile - 1, cy = north ? kTile - 1 : 0;
    return static_cast<int>(std::lround(std::hypot(x - cx, y - cy))) - kReach;
  }
  if (north) return 6 - y;
  if (east) return x - kReach;
  if (south) return y - kReach;
  return 6 - x;
}

// Sand running into the water, a wavy line of foam where they meet.
void PaintShore(Image& t, const Palette& p, int wet) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int wave = static_cast<int>(Hash(x / 3, y / 3, 334) % 3);
      const int depth = ShoreDepth(wet, x, y) + wave;
      Rgb c = SandPixel(x, y);
      if (depth > 1)
        c = WaterPixel(p, x, y);
      else if (depth >= 0)
        c = MakeRgb(236, 244, 246);  // the foam line
      else if (depth == -1)
        c = MakeRgb(176, 160, 116);  // wet sand
      t.Set(x, y, c);
    }
}

void PaintSand(Image& t) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, SandPixel(x, y));
  // A shell and a ripple of the wind.
  t.Set(4, 11, MakeRgb(250, 236, 226));
  t.Set(5, 11, MakeRgb(236, 196, 180));
  for (int x = 8; x < 14; ++x) t.Set(x, 4 + (x % 3 == 0), MakeRgb(200, 180, 130));
}

// The lake's deep middle: the same ripples as the shallows, only darker, so a deep
// patch shades into the water round it instead of standing out as a dark block.
void PaintDeepWater(Image& t, const Palette& p) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Mix(WaterPixel(p, x, y), p.waterDark, 150));
}

void PaintReeds(Image& t, const Palette& p) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, WaterPixel(p, x, y));
  const Rgb stem = MakeRgb(96, 132, 58), tip = MakeRgb(120, 80, 40);
  for (int k = 0; k < 5; ++k) {
    const int x = 2 + k * 3, top = 3 + static_cast<int>(Hash(k, 0, 336) % 5);
    t.Line(x, 15, x + (k % 2), top, stem);
    t.Set(x + (k % 2), top, tip);
    t.Set(x + (k % 2), top + 1, tip);
  }
}

void PaintFlagstones(Image& t) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const bool joint = (y % 8 == 0) || ((x + (y / 8) * 4) % 8 == 0);
      Rgb c = joint ? MakeRgb(96, 96, 104)
                    : Shade(MakeRgb(170, 168, 160), static_cast<int>(Hash(x, y, 337) % 13) - 6);
      if (!joint && Hash(x, y, 338) % 23 == 0) c = MakeRgb(110, 140, 90);  // moss
      t.Set(x, y, c);
    }
}

// The beacon seen from above: a white round tower with a red band and its lamp.
void PaintBeacon(Image& t) {
  PaintFlagstones(t);
  t.Disc(8, 8, 7, MakeRgb(60, 60, 66));
  t.Disc(8, 8, 6, MakeRgb(240, 240, 236));
  t.Ring(8, 8, 4, MakeRgb(200, 40, 36));
  t.Disc(8, 8, 2, MakeRgb(255, 220, 90));
  t.Set(8, 8, MakeRgb(255, 255, 210));
}

// Reed thatch in overlapping courses, each course's lower edge in shadow.
void PaintThatch(Image& t) {
  const Rgb straw = MakeRgb(196, 160, 84);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int course = y % 4;
      Rgb c = Shade(straw, static_cast<int>(Hash(x, y, 339) % 15) - 7 - course * 6);
      if (course == 3) c = MakeRgb(120, 92, 44);
      if ((x + (y / 4) * 3) % 5 == 0 && course < 3) c = Shade(straw, 18);  // single stalks
      t.Set(x, y, c);
    }
}

// Dark timbers of a hull seen through the water: the keel along, the ribs across.
void PaintWreckRibs(Image& t, const Palette& p) {
  const Rgb wood = MakeRgb(70, 52, 34), mossy = MakeRgb(64, 82, 48);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(WaterPixel(p, x, y), -22);
      const bool keel = y == 7 || y == 8;
      const bool rib = (x % 5 == 1) && (y > 1 && y < 14);
      if (keel || rib) c = Hash(x, y, 340) % 6 == 0 ? mossy : wood;
      t.Set(x, y, c);
    }
}

}  // namespace

bool PaintLakeTile(Image& t, int code, int style) {
  if (style != kLakeStyle) return false;
  const Palette& p = StylePalette(style);
  switch (code) {
    case kLakeSand:
      PaintSand(t);
      return true;
    case kLakeShoreNorth:
      PaintShore(t, p, 1);
      return true;
    case kLakeShoreEast:
      PaintShore(t, p, 2);
      return true;
    case kLakeShoreSouth:
      PaintShore(t, p, 4);
      return true;
    case kLakeShoreWest:
      PaintShore(t, p, 8);
      return true;
    case kLakeCornerNorthEast:
      PaintShore(t, p, 1 | 2);
      return true;
    case kLakeCornerNorthWest:
      PaintShore(t, p, 1 | 8);
      return true;
    case kLakeCornerSouthEast:
      PaintShore(t, p, 4 | 2);
      return true;
    case kLakeCornerSouthWest:
      PaintShore(t, p, 4 | 8);
      return true;
    case kLakeDeepWater:
      PaintDeepWater(t, p);
      return true;
    case kLakeReeds:
      PaintReeds(t, p);
      return true;
    case kLakeFlagstones:
      PaintFlagstones(t);
      return true;
    case kLakeBeacon:
      PaintBeacon(t);
      return true;
    case kLakeThatch:
      PaintThatch(t);
      return true;
    case kLakeWreckRibs:
      PaintWreckRibs(t, p);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
