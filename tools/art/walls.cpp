// Wall cells: a thick band along each closed side, so the blocked sides read at a glance.
#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kBand = 4;

// Where a pixel lies in a side's band: along the side, and its depth from the tile's
// border (0) to the band's inner edge (kBand - 1).
struct BandPoint {
  int side = 0;
  int along = 0;
  int depth = -1;
};

BandPoint FindBand(int sides, int x, int y) {
  if ((sides & kWallTop) && y < kBand) return {kWallTop, x, y};
  if ((sides & kWallBottom) && y >= kTile - kBand) return {kWallBottom, x + 3, kTile - 1 - y};
  if ((sides & kWallLeft) && x < kBand) return {kWallLeft, y + 1, x};
  if ((sides & kWallRight) && x >= kTile - kBand) return {kWallRight, y + 4, kTile - 1 - x};
  return {};
}

Rgb Masonry(const Palette& p, const BandPoint& b, int style) {
  if (b.along % 6 == 5) return p.stoneDark;  // mortar between blocks
  if (b.depth == kBand - 1) return Shade(p.stoneDark, 10);
  if (b.depth == 0) return p.stoneLight;
  int block = b.along / 6 + b.side * 7;
  return Shade(p.stone, static_cast<int>(Hash(block, style, 30) % 21) - 10);
}

Rgb SecondLook(const Palette& p, const BandPoint& b, int style, int x, int y) {
  uint32_t n = Hash(x, y, 31 + style);
  switch (p.ground) {
    case Ground::Grass: {  // a clipped hedge
      if (b.depth == kBand - 1) return p.secondDark;
      if (n % 5 == 0) return p.secondLight;
      if (n % 4 == 0) return p.secondDark;
      return p.second;
    }
    case Ground::Snow: {  // a wall of clear ice
      if (b.depth == kBand - 1) return p.secondDark;
      if ((b.along + b.depth) % 5 == 0) return p.secondLight;
      return Shade(p.second, static_cast<int>(n % 9) - 4);
    }
    case Ground::Rock: {  // a timber beam
      if (b.depth == kBand - 1 || b.depth == 0) return p.secondDark;
      if (b.along % 8 == 0) return p.secondDark;  // beam joints
      if (b.depth == 1) return p.secondLight;
      return (n % 6 == 0) ? Shade(p.second, -18) : p.second;
    }
    case Ground::Cobbles: {  // plaster between timber frames
      if (b.depth == kBand - 1 || b.depth == 0) return p.wood;
      if (b.along % 8 == 4) return p.wood;
      return Shade(p.second, static_cast<int>(n % 7) - 3);
    }
    case Ground::Sand: {  // rounded adobe
      if (b.depth == kBand - 1) return p.secondDark;
      if (b.depth == 1) return p.secondLight;
      return (n % 13 == 0) ? p.secondDark : p.second;
    }
  }
  return p.second;
}

}  // namespace

int WallSides(char letter) {
  static const int kSides[14] = {
      kWallTop,                              // A
      kWallLeft,                             // B
      kWallBottom,                           // C
      kWallRight,                            // D
      kWallTop | kWallLeft,                  // E
      kWallTop | kWallRight,                 // F
      kWallTop | kWallBottom,                // G
      kWallLeft | kWallRight,                // H
      kWallLeft | kWallBottom,               // I
      kWallRight | kWallBottom,              // J
      kWallTop | kWallLeft | kWallRight,     // K
      kWallTop | kWallLeft | kWallBottom,    // L
      kWallLeft | kWallRight | kWallBottom,  // M
      kWallTop | kWallRight | kWallBottom,   // N
  };
  if (letter >= 'A' && letter <= 'N') return kSides[letter - 'A'];
  if (letter >= 'a' && letter <= 'n') return kSides[letter - 'a'];
  return 0;
}

void PaintWall(Image& t, int style, int sides, bool secondLook) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      BandPoint b = FindBand(sides, x, y);
      if (b.depth >= 0) {
        t.Set(x, y, secondLook ? SecondLook(p, b, style, x, y) : Masonry(p, b, style));
        continue;
      }
      // A one-pixel shadow on the floor along each wall makes thin walls stand out.
      bool shadow = ((sides & kWallTop) && y == kBand) || ((sides & kWallLeft) && x == kBand) ||
                    ((sides & kWallBottom) && y == kTile - kBand - 1) ||
                    ((sides & kWallRight) && x == kTile - kBand - 1);
      if (shadow) t.Set(x, y, Mix(t.At(x, y), MakeRgb(10, 10, 10), 110));
    }
}

}  // namespace tolvarin::art
