// The Wallway Mines' own decoration (tile style 2 only): rails and ore carts, the
// miners' lamps, ore veins, the flooded stope's shallows and the timber sets that
// hold the galleries up. Plain floor to the game; the pictures make it a mine.
#include "art/mine_tiles.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kMineStyle = 2;

const Rgb kSteel = MakeRgb(150, 156, 166);
const Rgb kSteelLight = MakeRgb(206, 212, 220);
const Rgb kSleeper = MakeRgb(98, 66, 38);
const Rgb kSleeperDark = MakeRgb(66, 42, 24);

// Rails along x (east-west) or, transposed, along y.
void PaintRails(Image& t, bool northSouth) {
  PaintFloor(t, kMineStyle);
  auto put = [&](int a, int b, Rgb c) { northSouth ? t.Set(b, a, c) : t.Set(a, b, c); };
  for (int s = 1; s < kTile; s += 5)  // sleepers across the track
    for (int b = 2; b < 14; ++b) {
      put(s, b, kSleeper);
      put(s + 1, b, kSleeperDark);
    }
  for (int a = 0; a < kTile; ++a) {
    put(a, 4, kSteelLight);
    put(a, 5, kSteel);
    put(a, 10, kSteelLight);
    put(a, 11, kSteel);
  }
}

void PaintCart(Image& t) {
  PaintRails(t, false);
  const Rgb body = MakeRgb(150, 106, 64), rim = MakeRgb(54, 38, 26), band = MakeRgb(60, 62, 70);
  t.FillRect(2, 2, 12, 12, body);
  t.Frame(2, 2, 12, 12, rim);
  t.Line(2, 7, 13, 7, band);
  t.Line(2, 8, 13, 8, band);
  for (int y = 3; y < 13; ++y)  // the load of ore heaped in the box
    for (int x = 3; x < 13; ++x) {
      const uint32_t h = Hash(x, y, 601) % 7;
      if ((x - 8) * (x - 8) + (y - 8) * (y - 8) > 20) continue;
      t.Set(x, y, h == 0 ? MakeRgb(230, 190, 70) : Shade(MakeRgb(96, 92, 96), static_cast<int>(h) * 6 - 18));
    }
}

void PaintLamp(Image& t) {
  PaintFloor(t, kMineStyle);
  for (int y = 0; y < kTile; ++y)  // the pool of light on the floor
    for (int x = 0; x < kTile; ++x) {
      const int d = (x - 8) * (x - 8) + (y - 9) * (y - 9);
      if (d < 48) t.Set(x, y, Mix(t.At(x, y), MakeRgb(250, 214, 120), 140 - d * 2));
    }
  t.Line(8, 1, 8, 4, MakeRgb(50, 50, 56));  // the hook
  t.FillRect(6, 5, 5, 7, MakeRgb(54, 50, 48));
  t.FillRect(7, 6, 3, 5, MakeRgb(255, 226, 110));
  t.Set(8, 8, MakeRgb(255, 252, 220));
  t.Line(6, 12, 10, 12, MakeRgb(40, 36, 34));
}

void PaintOreVein(Image& t) {
  const Palette& p = StylePalette(kMineStyle);
  PaintFloor(t, kMineStyle);
  // A broad seam of dark rock across the cell, thick with copper and gold.
  for (int x = 0; x < kTile; ++x) {
    const int mid = 3 + (x * 5) / 8 + static_cast<int>(Hash(x / 4, 0, 602) % 2);
    for (int k = -2; k <= 2; ++k) {
      const int y = mid + k;
      const uint32_t h = Hash(x, y, 603) % 6;
      Rgb c = Shade(p.rockDark, -14 + static_cast<int>(Hash(x, y, 604) % 9));
      if (h == 0) c = MakeRgb(240, 200, 60);
      if (h == 1) c = MakeRgb(64, 176, 144);
      if (h == 2 && (k == -2 || k == 2)) c = MakeRgb(200, 112, 52);
      t.Set(x, y, c);
    }
  }
}

void PaintShallows(Image& t) {
  const Palette& p = StylePalette(kMineStyle);
  PaintFloor(t, kMineStyle);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Mix(t.At(x, y), p.water, 150);
      if ((x + y * 3) % 13 == 0 && y % 4 == 1) c = p.waterLight;
      t.Set(x, y, c);
    }
  t.FillRect(3, 10, 3, 2, p.rock);  // stones showing through
  t.Set(3, 10, p.rockLight);
  t.FillRect(11, 4, 2, 2, p.rock);
}

void PaintTimberSet(Image& t) {
  PaintFloor(t, kMineStyle);
  const Rgb beam = MakeRgb(132, 92, 52), beamLight = MakeRgb(168, 122, 74), beamDark = MakeRgb(80, 52, 30);
  for (int x = 0; x < kTile; ++x) {  // the crossbeam and its shadow
    t.Set(x, 6, beamLight);
    t.Set(x, 7, beam);
    t.Set(x, 8, beam);
    t.Set(x, 9, beamDark);
    t.Set(x, 10, Shade(t.At(x, 10), -30));
  }
  for (int y = 4; y < 12; ++y) {  // the posts at both ends
    t.Set(0, y, beamDark);
    t.Set(1, y, beam);
    t.Set(14, y, beam);
    t.Set(15, y, beamDark);
  }
  for (int x = 3; x < 14; x += 5) t.Set(x, 7, beamDark);  // the grain
}

}  // namespace

bool PaintMineTile(Image& t, int code, int style) {
  if (style != kMineStyle) return false;
  switch (code) {
    case kMineRailsEastWest:
      PaintRails(t, false);
      return true;
    case kMineRailsNorthSouth:
      PaintRails(t, true);
      return true;
    case kMineCart:
      PaintCart(t);
      return true;
    case kMineLamp:
      PaintLamp(t);
      return true;
    case kMineOreVein:
      PaintOreVein(t);
      return true;
    case kMineShallows:
      PaintShallows(t);
      return true;
    case kMineTimberSet:
      PaintTimberSet(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
