// Contraband Farms' own ground. The open-sided walls keep their rule readable: a
// closed side is a crop row or a fence rail along that edge, an open side shows the
// grass of the headland running through, so a field reads as lanes between rows.
#include "art/farm_tiles.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kOpenCountry = 0;
constexpr int kBand = 4;       // pixels of a fence side, as deep as the masonry walls
constexpr int kCropDepth = 5;  // a crop row stands a little deeper into the cell

const Rgb kLeaf = MakeRgb(52, 118, 30);
const Rgb kLeafLight = MakeRgb(140, 196, 70);
const Rgb kStalkDark = MakeRgb(40, 92, 26);
const Rgb kTassel = MakeRgb(226, 196, 92);
const Rgb kRowSoil = MakeRgb(104, 74, 42);
const Rgb kRail = MakeRgb(176, 128, 74);
const Rgb kRailDark = MakeRgb(102, 66, 34);
const Rgb kPost = MakeRgb(82, 54, 28);

// Depth of a pixel inside the band of one closed side, or -1 outside it.
int BandDepth(int side, int x, int y, int band = kBand) {
  int d = 99;
  if (side == kWallTop) d = y;
  if (side == kWallBottom) d = kTile - 1 - y;
  if (side == kWallLeft) d = x;
  if (side == kWallRight) d = kTile - 1 - x;
  return d < band ? d : -1;
}

// Along a side, the position that runs with it (x for top and bottom, y for the others).
int Along(int side, int x, int y) {
  return (side == kWallTop || side == kWallBottom) ? x : y;
}

// A row of maize along one edge: a ridge of soil at the outer edge, then stalks with
// leaves spreading either side and golden tassels leaning into the lane.
void PaintCropRow(Image& t, int side, int x, int y) {
  if (BandDepth(side, x, y, kCropDepth + 1) == kCropDepth) {
    t.Set(x, y, Mix(t.At(x, y), MakeRgb(10, 10, 10), 80));  // the row's shadow on the lane
    return;
  }
  const int d = BandDepth(side, x, y, kCropDepth);
  if (d < 0) return;
  const int a = Along(side, x, y);
  Rgb c = Shade(kLeaf, Jitter(x, y, 310, 25) - 12);
  if (d == 0) c = Shade(kRowSoil, Jitter(x, y, 311, 11) - 5);
  if (a % 4 == 1 && d >= 1) c = kStalkDark;                   // the stalk
  if ((a % 4 == 0 || a % 4 == 2) && d == 2) c = kLeafLight;   // leaves catching the light
  if (a % 4 == 3 && d >= 3) c = Mix(t.At(x, y), kLeaf, 140);  // a gap: the lane shows through
  if (a % 4 == 1 && d == kCropDepth - 1) c = kTassel;
  t.Set(x, y, c);
}

// A post-and-rail fence along one edge: two rails with posts every few pixels.
void PaintFenceRail(Image& t, int side, int x, int y) {
  const int d = BandDepth(side, x, y);
  if (d < 0) return;
  const int a = Along(side, x, y);
  if (a % 5 == 2) {
    t.Set(x, y, d == 0 ? kRailDark : kPost);
  } else if (d == 0 || d == 2) {
    t.Set(x, y, d == 0 ? kRailDark : kRail);
  } else if (d == 3) {
    t.Set(x, y, Mix(t.At(x, y), MakeRgb(10, 10, 10), 90));  // the rail's shadow on the grass
  }
}

void PaintSides(Image& t, int sides, bool fence) {
  PaintFloor(t, kOpenCountry);
  for (int side : {kWallTop, kWallLeft, kWallBottom, kWallRight}) {
    if (!(sides & side)) continue;
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        if (fence)
          PaintFenceRail(t, side, x, y);
        else
          PaintCropRow(t, side, x, y);
      }
  }
}

// A hay meadow: mown grass with the cut hay raked into a windrow.
void PaintHay(Image& t) {
  const Palette& p = StylePalette(kOpenCountry);
  const Rgb hay = MakeRgb(200, 176, 96), hayDark = MakeRgb(150, 124, 60);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Mix(FloorPixel(kOpenCountry, x, y), hay, 70);
      if ((x + y) % 5 == 0) c = Mix(c, p.floorDark, 120);  // stubble
      const int wind = 6 + (x / 4) % 2;
      if (y >= wind && y <= wind + 3) c = Shade(y == wind + 3 ? hayDark : hay, Jitter(x, y, 320, 25) - 12);
      t.Set(x, y, c);
    }
}

}  // namespace

bool PaintFarmTile(Image& t, int code, int style) {
  if (style != kOpenCountry) return false;
  if (code == kFarmHay) {
    PaintHay(t);
    return true;
  }
  const char ch = static_cast<char>(code);
  const bool upper = ch == 'G' || ch == 'H' || (ch >= 'K' && ch <= 'N');
  const bool lower = ch == 'g' || ch == 'h' || (ch >= 'k' && ch <= 'n');
  if (!upper && !lower) return false;
  PaintSides(t, WallSides(ch), lower);
  return true;
}

}  // namespace tolvarin::art
