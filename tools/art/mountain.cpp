#include "art/mountain.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kHighlands = 1;

// The codes the mountain's maps use for their plain ornaments.
constexpr int kDrift = 4;
constexpr int kCliffAbove = 5;
constexpr int kCliffBelow = 6;
constexpr int kCliffLeft = 7;
constexpr int kCliffRight = 8;
constexpr int kScree = 11;
constexpr int kFootprints = 12;
constexpr int kThinIce = '{';

// A strip of cliff along one side, ragged towards the snow, with a shadow on the snow:
// side 0 left, 1 top, 2 right, 3 bottom.
void PaintCliffFoot(Image& t, int style, int side) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  Image cliff(kTile, kTile);
  PaintCliff(cliff, style);
  for (int along = 0; along < kTile; ++along) {
    const int depth = 4 + static_cast<int>(Hash(along / 3, side, 300 + style) % 4);
    for (int in = 0; in <= depth; ++in) {
      const int x = side == 0 ? in : (side == 2 ? kTile - 1 - in : along);
      const int y = side == 1 ? in : (side == 3 ? kTile - 1 - in : along);
      Rgb c = in == depth ? Mix(t.At(x, y), p.floorDark, 150) : cliff.At(x, y);
      // Snow lies on the brink when the cliff drops away below the cell.
      if (side == 3 && in == depth - 1) c = p.floorLight;
      t.Set(x, y, c);
    }
  }
}

void PaintDrift(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int dx = x - 8, dy = y - 9;
      const int r = dx * dx * 9 + dy * dy * 36;
      if (r < 500)
        t.Set(x, y, r < 150 ? p.floorLight : Mix(p.floorLight, p.floor, 100));
      else if (r < 700 && dy > 0)
        t.Set(x, y, p.floorDark);
    }
  t.Line(3, 7, 7, 5, p.floorLight);
}

void PaintScree(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  for (int k = 0; k < 7; ++k) {
    const int cx = 1 + static_cast<int>(Hash(style, k, 310) % 13);
    const int cy = 1 + static_cast<int>(Hash(style, k, 311) % 13);
    const int w = 1 + static_cast<int>(Hash(style, k, 312) % 3);
    t.FillRect(cx, cy + 1, w + 1, 1, p.floorDark);
    t.FillRect(cx, cy - 1, w, 2, p.stone);
    t.Set(cx, cy, p.stoneLight);
    if (w > 1) t.Set(cx + w - 1, cy, p.stoneDark);
  }
}

void PaintFootprints(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  const Rgb print = Mix(p.floorDark, p.stoneDark, 110);
  for (int k = 0; k < 2; ++k) {
    const int x = k == 0 ? 4 : 10, y = k == 0 ? 2 : 9;
    t.FillRect(x, y, 2, 4, print);
    t.Set(x, y, p.floorDark);
    t.FillRect(x, y + 5, 2, 1, print);
  }
}

// Ice too thin to bear anyone: greyer than sound ice, and cracked right across. The cracks
// meet the cell's sides at the same points on opposite sides, so a sheet of it reads as one
// broken plate.
void PaintThinIce(Image& t, int style) {
  const Palette& p = StylePalette(style);
  const Rgb ice = Mix(MakeRgb(200, 226, 240), p.waterDark, 50);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(ice, static_cast<int>(Hash(x, y, 320 + style) % 7) - 3);
      if ((x + y) % 13 == 0) c = MakeRgb(246, 250, 255);
      t.Set(x, y, c);
    }
  const Rgb crack = Mix(p.waterDark, MakeRgb(20, 40, 70), 90);
  const Rgb lip = MakeRgb(250, 252, 255);
  t.Line(0, 5, 7, 8, crack);
  t.Line(7, 8, 15, 5, crack);
  t.Line(10, 0, 7, 8, crack);
  t.Line(7, 8, 10, 15, crack);
  t.Line(3, 6, 2, 12, crack);
  t.Line(12, 6, 13, 1, crack);
  // The raised edges of the broken plates catch the light.
  t.Line(0, 4, 7, 7, lip);
  t.Line(11, 0, 8, 7, lip);
}

}  // namespace

bool PaintMountainTile(Image& t, int code, int style) {
  if (style != kHighlands) return false;
  switch (code) {
    case kDrift:
      PaintDrift(t, style);
      return true;
    case kCliffAbove:
      PaintCliffFoot(t, style, 1);
      return true;
    case kCliffBelow:
      PaintCliffFoot(t, style, 3);
      return true;
    case kCliffLeft:
      PaintCliffFoot(t, style, 0);
      return true;
    case kCliffRight:
      PaintCliffFoot(t, style, 2);
      return true;
    case kScree:
      PaintScree(t, style);
      return true;
    case kFootprints:
      PaintFootprints(t, style);
      return true;
    case kThinIce:
      PaintThinIce(t, style);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
