// The towers' built cells. Upper-case wall letters are the storeys' ashlar walls, thick
// sandstone blocks with a shadow on the floor; lower-case ones are the balustrades round
// the shafts and the low shelves, a pale stone rail on squat balusters. Between the
// walls the floor is the warm lands' sand, so open sides match the ground beside them.
// "&" is a red carpet, "~" the raked gravel of the Summer Flag's garden.
#include "art/towers.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kWarmLands = 4;
constexpr int kAshlarDepth = 5;  // leaves the middle of every open side untouched
constexpr int kRailDepth = 3;

const Rgb kSandstone = MakeRgb(176, 112, 70);
const Rgb kSandstoneLight = MakeRgb(218, 160, 108);
const Rgb kSandstoneFace = MakeRgb(104, 62, 38);
const Rgb kMortar = MakeRgb(82, 52, 34);
const Rgb kLimestone = MakeRgb(240, 232, 214);
const Rgb kLimestoneDark = MakeRgb(128, 114, 96);

// A pixel's place in a side's band: along the side in tile pixels (so that blocks run
// on from cell to cell) and its depth from the tile's border.
struct Band {
  bool hit = false;
  int along = 0;
  int depth = 0;
};

Band FindBand(int sides, int x, int y, int depth) {
  if ((sides & kWallTop) && y < depth) return {true, x, y};
  if ((sides & kWallBottom) && y >= kTile - depth) return {true, x, kTile - 1 - y};
  if ((sides & kWallLeft) && x < depth) return {true, y, x};
  if ((sides & kWallRight) && x >= kTile - depth) return {true, y, kTile - 1 - x};
  return {};
}

// The floor pixel just inside a band: the wall's shadow.
bool InShadow(int sides, int x, int y, int depth) {
  return ((sides & kWallTop) && y == depth) || ((sides & kWallLeft) && x == depth) ||
         ((sides & kWallBottom) && y == kTile - 1 - depth) ||
         ((sides & kWallRight) && x == kTile - 1 - depth);
}

Rgb Ashlar(const Band& b, int x, int y) {
  if (b.depth == kAshlarDepth - 1) return kSandstoneFace;  // the wall's face, in shade
  const int course = b.depth < 2 ? 0 : 1;
  if ((b.along + course * 4) % 8 == 7) return kMortar;  // staggered joints
  if (b.depth == 0) return kSandstoneLight;             // the worn top of the wall
  const int block = (b.along + course * 4) / 8 + course * 5;
  return Shade(kSandstone, static_cast<int>(Hash(block, 40, 7) % 17) - 8 + Jitter(x, y, 430, 7) - 3);
}

Rgb Balustrade(const Band& b) {
  if (b.depth < 2) return b.along % 8 == 0 ? kLimestoneDark : kLimestone;  // the coping
  return b.along % 4 < 2 ? Shade(kLimestone, -24) : kLimestoneDark;        // the balusters
}

void PaintBuiltWall(Image& t, char letter) {
  const bool rail = letter >= 'a';
  const int sides = WallSides(letter);
  const int depth = rail ? kRailDepth : kAshlarDepth;
  PaintFloor(t, kWarmLands);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const Band b = FindBand(sides, x, y, depth);
      if (b.hit)
        t.Set(x, y, rail ? Balustrade(b) : Ashlar(b, x, y));
      else if (InShadow(sides, x, y, depth))
        t.Set(x, y, Mix(t.At(x, y), kMortar, 150));
    }
}

// A woven runner: a deep red field, a gold lozenge lattice and dark flecks of wool.
void PaintCarpet(Image& t) {
  const Rgb red = MakeRgb(150, 36, 40), gold = MakeRgb(214, 168, 70), dark = MakeRgb(96, 22, 30);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int d = (x < 8 ? 7 - x : x - 8) + (y < 8 ? 7 - y : y - 8);
      Rgb c = Shade(red, Jitter(x, y, 440, 9) - 4);
      if (d == 5 || d == 13)
        c = gold;
      else if (d <= 1)
        c = gold;
      else if ((x + 2 * y) % 7 == 0)
        c = dark;
      t.Set(x, y, c);
    }
}

// Pale gravel raked into gentle waves.
void PaintRakedGravel(Image& t) {
  const Rgb pale = MakeRgb(222, 212, 188), groove = MakeRgb(176, 162, 134);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int wave = (x / 4) % 2 == 0 ? 0 : 1;
      Rgb c = Shade(pale, Jitter(x, y, 450, 15) - 7);
      if ((y + wave) % 4 == 0) c = groove;
      t.Set(x, y, c);
    }
}

}  // namespace

bool PaintTowersTile(Image& t, int code, int style) {
  if (style != kWarmLands) return false;
  const char ch = static_cast<char>(code);
  if ((ch >= 'A' && ch <= 'N') || (ch >= 'a' && ch <= 'n')) {
    PaintBuiltWall(t, ch);
    return true;
  }
  if (ch == '&') {
    PaintCarpet(t);
    return true;
  }
  if (ch == '~') {
    PaintRakedGravel(t);
    return true;
  }
  return false;
}

}  // namespace tolvarin::art
