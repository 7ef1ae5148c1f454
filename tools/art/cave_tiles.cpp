// The Amazing Cavern's ground: crystal clusters, flowstone sheets, pools of cave
// pearls, glowing moss, the worn stumps of stalagmites and wet stone along the water,
// crystal sand, bone heaps, shallow runnels, and the dry-stone walls of the old
// diggers' huts (the lower-case wall letters). Every picture starts from the
// cavern's grey floor so the patches join up.
#include "art/cave_tiles.h"

#include <algorithm>
#include <cstdlib>

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kUnderground = 2;

const Rgb kCrystal = MakeRgb(150, 110, 230);
const Rgb kCrystalLight = MakeRgb(220, 200, 255);
const Rgb kCrystalDark = MakeRgb(78, 50, 130);
const Rgb kFlow = MakeRgb(190, 162, 120);
const Rgb kFlowLight = MakeRgb(226, 204, 164);
const Rgb kFlowDark = MakeRgb(138, 112, 80);
const Rgb kMoss = MakeRgb(50, 130, 96);
const Rgb kMossGlow = MakeRgb(130, 240, 190);

// One crystal: a pointed prism from its foot up to its tip, lit on the left face.
void Prism(Image& t, int footX, int footY, int height, int lean) {
  const int tipX = footX + lean, tipY = footY - height;
  for (int side = -1; side <= 1; ++side) {
    const Rgb c = side < 0 ? kCrystalLight : (side == 0 ? kCrystal : kCrystalDark);
    t.Line(footX + side, footY, tipX + side / 2, tipY + 1, c);
  }
  t.Set(tipX, tipY, kCrystalLight);
}

// A cluster of violet crystals growing out of a dark socket in the floor.
void PaintCrystals(Image& t) {
  PaintAsh(t, kUnderground);
  for (int y = 11; y < 15; ++y)
    for (int x = 3; x < 14; ++x)
      if ((x - 8) * (x - 8) + (y - 13) * (y - 13) * 4 < 26) t.Set(x, y, MakeRgb(44, 40, 40));
  Prism(t, 5, 13, 6, -2);
  Prism(t, 11, 13, 5, 2);
  Prism(t, 8, 13, 10, 0);
  t.Set(2, 4, kCrystalLight);  // glints thrown on the rock round it
  t.Set(13, 3, kCrystal);
}

// Flowstone: sheets of pale calcite poured over the floor in rippled terraces.
void PaintFlowstone(Image& t) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int wave = (y + (x * 3 + Jitter(x / 4, y / 4, 310, 3)) / 5) % 5;
      const Rgb c = wave == 0 ? kFlowLight : (wave == 4 ? kFlowDark : kFlow);
      t.Set(x, y, Shade(Mix(FloorPixel(kUnderground, x, y), c, 130), Jitter(x, y, 311, 9) - 4));
    }
}

// A rimstone pool on the flowstone with round white pearls in its shallow water.
void PaintPearls(Image& t) {
  const Palette& p = StylePalette(kUnderground);
  PaintFlowstone(t);
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) {
      const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
      if (d < 30)
        t.Set(x, y, Mix(p.waterLight, MakeRgb(170, 210, 205), 120));
      else if (d < 40)
        t.Set(x, y, kFlowLight);  // the rim
    }
  static constexpr int kPearls[][2] = {{6, 7}, {9, 6}, {8, 9}, {11, 9}, {5, 10}};
  for (const auto& [x, y] : kPearls) {
    t.Set(x, y, MakeRgb(236, 232, 220));
    t.Set(x + 1, y, MakeRgb(200, 196, 186));
    t.Set(x, y + 1, MakeRgb(180, 176, 168));
    t.Set(x + 1, y + 1, MakeRgb(150, 146, 140));
  }
}

// Moss that glows in the damp near the water: soft tufts with bright points.
void PaintGlowMoss(Image& t) {
  PaintAsh(t, kUnderground);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int n = Jitter(x / 2, y / 2, 320, 10);
      if (n < 7) t.Set(x, y, Shade(kMoss, Jitter(x, y, 321, 21) - 10));
      if (Jitter(x, y, 322, 19) == 0) t.Set(x, y, kMossGlow);
    }
  t.Set(4, 5, MakeRgb(220, 255, 236));
  t.Set(11, 11, MakeRgb(220, 255, 236));
}

// The worn stump of a stalagmite, ringed by the drip that built it.
void PaintStalagmite(Image& t) {
  const Palette& p = StylePalette(kUnderground);
  PaintAsh(t, kUnderground);
  t.Ring(8, 9, 6, Shade(p.floorLight, -10));
  t.Disc(8, 9, 4, p.stoneDark);
  t.Disc(8, 8, 4, p.stone);
  t.Disc(7, 7, 2, p.stoneLight);
  t.Disc(8, 7, 1, kFlowLight);  // the wet tip where the drop falls
  t.Set(9, 2, MakeRgb(160, 200, 230));
}

// Dark wet stone where the cave floor meets the water, with a sheen and puddles.
void PaintWetStone(Image& t) {
  const Palette& p = StylePalette(kUnderground);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Mix(FloorPixel(kUnderground, x, y), MakeRgb(40, 44, 52), 150);
      if (Jitter(x / 3, y / 3, 330, 5) == 0) c = Mix(c, p.waterLight, 90);
      if (Jitter(x, y, 331, 29) == 0) c = MakeRgb(170, 190, 210);
      t.Set(x, y, c);
    }
  t.Disc(4, 11, 2, p.water);
  t.Set(3, 10, p.waterLight);
  t.Disc(11, 5, 1, p.water);
}

// Sand ground from the crystals: pale grains with violet glints.
void PaintCrystalSand(Image& t) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Mix(FloorPixel(kUnderground, x, y), MakeRgb(170, 150, 190), 110);
      const int n = Jitter(x, y, 340, 23);
      if (n == 0) c = kCrystalLight;
      if (n == 1 || n == 2) c = kCrystal;
      if (n == 3) c = kCrystalDark;
      t.Set(x, y, c);
    }
}

// What the cavern kept of those who stayed: a heap of old bones and a skull.
void PaintBones(Image& t) {
  PaintAsh(t, kUnderground);
  const Rgb bone = MakeRgb(222, 214, 190), boneDark = MakeRgb(150, 140, 118);
  t.Line(2, 12, 9, 9, boneDark);
  t.Line(2, 11, 9, 8, bone);
  t.Disc(2, 11, 1, bone);
  t.Disc(9, 8, 1, bone);
  t.Line(6, 13, 13, 14, boneDark);
  t.Line(6, 12, 13, 13, bone);
  t.Disc(11, 5, 3, bone);  // the skull
  t.FillRect(10, 8, 3, 2, bone);
  t.Set(10, 5, MakeRgb(30, 26, 24));
  t.Set(12, 5, MakeRgb(30, 26, 24));
  t.Set(11, 9, boneDark);
}

// A shallow runnel: thin water running over the stone, ripples across its flow.
void PaintRunnel(Image& t) {
  const Palette& p = StylePalette(kUnderground);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Mix(FloorPixel(kUnderground, x, y), p.water, 150);
      const int ripple = (x + y * 2 + Jitter(x / 3, y / 3, 350, 3)) % 7;
      if (ripple == 0) c = Mix(c, p.waterLight, 150);
      if (Jitter(x, y, 351, 31) == 0) c = MakeRgb(200, 220, 235);
      t.Set(x, y, c);
    }
}

// The diggers' dry-stone walls: rounded stones stacked along the closed sides, lit
// warm by their old lamps; the open sides show the floor.
constexpr int kDryStone = 4;

void PaintDryStoneWall(Image& t, int sides) {
  PaintFloor(t, kUnderground);
  const Rgb stone = MakeRgb(140, 122, 100), light = MakeRgb(186, 166, 134), gap = MakeRgb(40, 34, 30);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int depth[4] = {(sides & kWallTop) ? y : 99, (sides & kWallLeft) ? x : 99,
                            (sides & kWallBottom) ? kTile - 1 - y : 99,
                            (sides & kWallRight) ? kTile - 1 - x : 99};
      int d = 99, side = 0;
      for (int k = 0; k < 4; ++k)
        if (depth[k] < d) d = depth[k], side = k;
      if (d < kDryStone) {
        // Stones four pixels along the wall, staggered course by course.
        const int along = (side == 0 || side == 2) ? x : y;
        const int joint = (along + (d >= 2 ? 2 : 0)) % 4;
        Rgb c = Shade(stone, Jitter(x / 2, y / 2, 360, 25) - 12);
        if (joint == 0 || d == kDryStone - 1) c = gap;
        if (joint == 1 && d < kDryStone - 1) c = light;
        t.Set(x, y, c);
      } else if (d == kDryStone) {
        t.Set(x, y, Mix(t.At(x, y), MakeRgb(10, 10, 10), 110));  // the wall's shadow
      }
    }
}

}  // namespace

bool PaintCaveTile(Image& t, int code, int style) {
  if (style != kUnderground) return false;
  if (code >= 'a' && code <= 'n') {
    PaintDryStoneWall(t, WallSides(static_cast<char>(code)));
    return true;
  }
  switch (code) {
    case kCaveCrystalSand:
      PaintCrystalSand(t);
      return true;
    case kCaveBones:
      PaintBones(t);
      return true;
    case kCaveRunnel:
      PaintRunnel(t);
      return true;
    case kCaveCrystals:
      PaintCrystals(t);
      return true;
    case kCaveFlowstone:
      PaintFlowstone(t);
      return true;
    case kCavePearls:
      PaintPearls(t);
      return true;
    case kCaveGlowMoss:
      PaintGlowMoss(t);
      return true;
    case kCaveStalagmite:
      PaintStalagmite(t);
      return true;
    case kCaveWetStone:
      PaintWetStone(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
