// The Peaks' open ground: scree fallen from the crags, wind-combed drifts, the
// trodden ice of the old trails, the cairns that mark them and the hard old neve of
// the hollows; and the dry-stone walls of the wardens' huts and herders' pens. Every
// picture starts from the style's own snow so the patches join the plain ground
// without a seam.
#include "art/peaks.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kHighlands = 1;

void PaintSnow(Image& t) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, FloorPixel(kHighlands, x, y));
}

// One angular stone: a lit top edge, a dark underside and a blue shadow on the snow.
void Stone(Image& t, int x, int y, int w, int h, const Palette& p) {
  for (int dx = 1; dx <= w; ++dx) t.Set(x + dx, y + h, p.floorDark);
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      const bool corner = (dx == 0 || dx == w - 1) && (dy == 0 || dy == h - 1) && w > 2 && h > 2;
      if (corner) continue;
      Rgb c = dy == 0 ? p.stoneLight : (dy == h - 1 ? p.stoneDark : p.stone);
      t.Set(x + dx, y + dy, Shade(c, Jitter(x + dx, y + dy, 310, 9) - 4));
    }
}

// Loose grey stones on thin snow, bigger ones lower down where they rolled to.
void PaintScree(Image& t) {
  const Palette& p = StylePalette(kHighlands);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Mix(FloorPixel(kHighlands, x, y), p.floorDark, 70);
      if (Jitter(x, y, 300, 9) == 0) c = p.stone;  // grit between the stones
      t.Set(x, y, c);
    }
  static constexpr int kStones[][4] = {{1, 1, 2, 2}, {6, 2, 3, 2},  {11, 1, 2, 2},
                                       {3, 5, 2, 2}, {9, 6, 3, 2},  {13, 5, 2, 2},
                                       {0, 9, 3, 3}, {5, 10, 4, 3}, {11, 10, 4, 3}};
  for (const auto& s : kStones) Stone(t, s[0], s[1], s[2], s[3], p);
  t.Set(15, 14, p.stoneDark);
  t.Set(2, 14, p.stone);
}

// Snow the wind has combed into long curved ridges, each with a shadow on its lee.
void PaintDrift(Image& t) {
  const Palette& p = StylePalette(kHighlands);
  PaintSnow(t);
  for (int ridge = 0; ridge < 3; ++ridge) {
    const int base = 3 + ridge * 5;
    for (int x = 0; x < kTile; ++x) {
      // A gentle wave that lines up with the next cell's at x = 0 and x = 16.
      static constexpr int kLift[16] = {0, 0, 1, 1, 2, 2, 2, 1, 1, 0, 0, -1, -1, -1, 0, 0};
      const int y = base + kLift[(x + ridge * 5) % 16];
      t.Set(x, y, p.floorLight);
      t.Set(x, y + 1, Mix(p.floor, p.floorDark, 200));
      t.Set(x, y + 2, Mix(p.floor, p.floorDark, 90));
      if ((x + ridge) % 5 != 0) t.Set(x, y - 1, Mix(p.floorLight, p.floor, 128));
    }
  }
}

// Snow trodden to blue-grey ice by feet and hooves, with the prints of the last walker.
void PaintTrail(Image& t) {
  const Palette& p = StylePalette(kHighlands);
  const Rgb packed = Mix(Mix(p.floor, p.floorDark, 150), p.water, 40);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(packed, Jitter(x, y, 320, 7) - 3);
      if ((x + 2 * y) % 13 == 0) c = Mix(packed, p.floorLight, 150);  // glaze catching the light
      if (x == 0 || x == kTile - 1 || y == 0 || y == kTile - 1) c = Mix(c, FloorPixel(kHighlands, x, y), 128);
      t.Set(x, y, c);
    }
  static constexpr int kPrints[][2] = {{4, 2}, {10, 6}, {4, 10}, {10, 13}};
  for (const auto& f : kPrints) {
    const Rgb dent = Mix(packed, p.stoneDark, 90);
    t.Set(f[0], f[1], dent);
    t.Set(f[0] + 1, f[1], dent);
    t.Set(f[0], f[1] + 1, dent);
    t.Set(f[0] + 1, f[1] + 1, dent);
    t.Set(f[0] + 1, f[1] - 1, Mix(packed, p.stoneDark, 50));
  }
}

// A knee-high cairn of flat stones on the snow, a cap of snow on its top stone.
void PaintCairn(Image& t) {
  const Palette& p = StylePalette(kHighlands);
  PaintSnow(t);
  for (int x = 3; x <= 13; ++x) t.Set(x, 14, Mix(p.floorDark, p.water, 40));  // its shadow
  Stone(t, 3, 11, 10, 3, p);
  Stone(t, 4, 8, 8, 3, p);
  Stone(t, 5, 5, 6, 3, p);
  Stone(t, 6, 3, 4, 2, p);
  t.Line(6, 2, 9, 2, p.floorLight);
  t.Set(5, 5, p.floorLight);
  t.Set(11, 8, p.floorLight);
}

// Old snow packed hard by many winters: grey-blue, pitted, with wind scallops.
void PaintNeve(Image& t) {
  const Palette& p = StylePalette(kHighlands);
  const Rgb hard = Mix(p.floor, p.water, 46);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(hard, Jitter(x, y, 330, 7) - 3);
      if (Jitter(x, y, 331, 23) == 0) c = Mix(hard, p.stoneDark, 70);  // a pit
      t.Set(x, y, c);
    }
  static constexpr int kScallops[][2] = {{2, 3}, {9, 1}, {5, 8}, {12, 9}, {1, 13}, {9, 14}};
  for (const auto& s : kScallops) {
    for (int dx = 0; dx < 4; ++dx) t.Set((s[0] + dx) % kTile, s[1], Mix(hard, p.floorLight, 170));
    for (int dx = 1; dx < 3; ++dx) t.Set((s[0] + dx) % kTile, s[1] + 1, Mix(hard, p.floorDark, 120));
  }
}

// Dry-stone walls of the wardens' huts and pens: flat brown-grey stones laid in
// courses with dark joints, snow lying on the top course. The wall stands inside the
// cell along each closed side, so a ring of them draws a hut.
void PaintHutWall(Image& t, int sides) {
  const Palette& p = StylePalette(kHighlands);
  PaintSnow(t);
  constexpr int kDepth = 6;
  const Rgb stone = Mix(p.stone, p.wood, 150);
  auto wall_at = [&](int x, int y) {
    return ((sides & kWallTop) && y < kDepth) || ((sides & kWallBottom) && y >= kTile - kDepth) ||
           ((sides & kWallLeft) && x < kDepth) || ((sides & kWallRight) && x >= kTile - kDepth);
  };
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      if (!wall_at(x, y)) continue;
      // Courses run along the wall: across for top and bottom walls, down for the sides.
      const bool across =
          ((sides & kWallTop) && y < kDepth) || ((sides & kWallBottom) && y >= kTile - kDepth);
      const int along = across ? x : y, course = across ? y : x;
      const bool joint = course % 3 == 2 || (along + 3 * (course / 3)) % 6 == 0;
      Rgb c = joint ? p.stoneDark : Shade(stone, Jitter(x, y, 340, 13) - 6);
      t.Set(x, y, c);
    }
  // Snow on the top of every wall, and a shadow on the floor beside it; the shadow
  // keeps off the tile's border so open sides meet the next cell's snow seamlessly.
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      if (!wall_at(x, y)) {
        const bool border = x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1;
        const bool beside = wall_at(x, y - 1) || wall_at(x - 1, y) || wall_at(x + 1, y) || wall_at(x, y + 1);
        if (beside && !border) t.Set(x, y, Mix(t.At(x, y), p.floorDark, 110));
        continue;
      }
      if (y == 0 || !wall_at(x, y - 1))
        t.Set(x, y, p.floorLight);
      else if (y == 1 || !wall_at(x, y - 2))
        t.Set(x, y, Mix(p.floorLight, p.floorDark, 90));
    }
}

}  // namespace

bool PaintPeaksTile(Image& t, int code, int style) {
  if (style != kHighlands) return false;
  if (code >= 'a' && code <= 'n') {
    PaintHutWall(t, WallSides(static_cast<char>(code)));
    return true;
  }
  switch (code) {
    case kPeaksNeve:
      PaintNeve(t);
      return true;
    case kPeaksScree:
      PaintScree(t);
      return true;
    case kPeaksDrift:
      PaintDrift(t);
      return true;
    case kPeaksTrail:
      PaintTrail(t);
      return true;
    case kPeaksCairn:
      PaintCairn(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
