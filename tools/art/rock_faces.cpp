#include "art/rock_faces.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

struct Point {
  int x, y;
};

// The distance across the cell's border counts as well, so the picture wraps.
int WrapDistance2(int ax, int ay, int bx, int by) {
  int dx = ax > bx ? ax - bx : bx - ax, dy = ay > by ? ay - by : by - ay;
  if (dx > kTile / 2) dx = kTile - dx;
  if (dy > kTile / 2) dy = kTile - dy;
  return dx * dx + dy * dy;
}

Rgb At(const Image& t, int x, int y) {
  return t.At(x & 15, y & 15);
}

void SetWrapped(Image& t, int x, int y, Rgb c) {
  t.Set(x & 15, y & 15, c);
}

// Which of the blocks each pixel belongs to, and whether it lies in the crack between two.
struct Blocks {
  int owner[kTile][kTile];
  bool crack[kTile][kTile];
};

template <int N>
Blocks SplitIntoBlocks(const Point (&seeds)[N]) {
  Blocks b{};
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      int best = 1 << 20, who = 0;
      for (int k = 0; k < N; ++k) {
        const int d = WrapDistance2(x, y, seeds[k].x, seeds[k].y);
        if (d < best) {
          best = d;
          who = k;
        }
      }
      b.owner[y][x] = who;
    }
  // A crack runs along the blocks' borders: a pixel whose right or lower neighbour
  // belongs to another block.
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      b.crack[y][x] = b.owner[y][x] != b.owner[y][(x + 1) & 15] || b.owner[y][x] != b.owner[(y + 1) & 15][x];
  return b;
}

bool CrackAt(const Blocks& b, int x, int y) {
  return b.crack[y & 15][x & 15];
}

}  // namespace

void PaintRockFace(Image& t, int style) {
  const Palette& p = StylePalette(style);
  static constexpr Point kSeeds[] = {{3, 3}, {12, 2}, {7, 10}, {15, 11}, {1, 14}};
  static constexpr int kTone[] = {-3, 5, 1, -7, 7};
  const Blocks b = SplitIntoBlocks(kSeeds);
  const bool snowy = p.ground == Ground::Snow, mossy = p.ground == Ground::Grass;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int k = b.owner[y][x];
      // Each block is a face lit from the top left: lighter towards that corner of it.
      const int slope = ((kSeeds[k].x - x) + (kSeeds[k].y - y)) / 4;
      Rgb c = Shade(p.stone, kTone[k] + slope + Jitter(x, y, 600 + style, 5) - 2);
      if (mossy && (k == 1 || k == 4)) c = Mix(c, p.foliageDark, 60);
      const bool ledge = CrackAt(b, x, y - 1) && CrackAt(b, x - 1, y - 1) && CrackAt(b, x + 1, y - 1);
      if (b.crack[y][x])
        c = Mix(c, p.stoneDark, 150);
      else if (snowy && ledge)
        c = Mix(c, p.floor, 170);  // snow lying on the flatter ledges
      else if (CrackAt(b, x - 1, y - 1))
        c = Mix(c, p.stoneLight, 90);  // the lit lip
      t.Set(x, y, c);
    }
}

void PaintPackedBoulders(Image& t, int style) {
  const Palette& p = StylePalette(style);
  struct Stone {
    int x, y, r, tone;
  };
  static constexpr Stone kStones[] = {{4, 3, 5, 4}, {13, 5, 5, -6}, {7, 12, 5, 8}, {0, 11, 3, -10}};
  const bool snowy = p.ground == Ground::Snow;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      t.Set(x, y, Shade(Mix(p.rockDark, p.floorDark, 90), Jitter(x, y, 610, 9) - 6));
  for (const Stone& s : kStones)
    for (int dy = -s.r - 1; dy <= s.r + 1; ++dy)
      for (int dx = -s.r - 1; dx <= s.r + 1; ++dx) {
        const int d = dx * dx + dy * dy;
        if (d > s.r * s.r + s.r) continue;
        Rgb c = Shade(p.rock, s.tone + Jitter(dx + 20, dy + 20, 611 + s.x, 7) - 3);
        if (dx + dy < -s.r / 2) c = Mix(c, p.rockLight, 110);
        if (dx + dy > s.r / 2) c = Mix(c, p.rockDark, 110);
        if (d > (s.r - 1) * (s.r - 1) + (s.r - 1)) c = Mix(c, p.rockDark, 170);  // the rim
        if (snowy && s.tone > 0 && dy < -s.r / 2 && d <= (s.r - 1) * (s.r - 1)) c = Mix(p.floorLight, c, 80);
        SetWrapped(t, s.x + dx, s.y + dy, c);
      }
}

void PaintPineWood(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  struct Pine {
    int x, top, height, half;
  };
  // Three pines of different heights at uneven places, drawn from the back; each runs
  // over the cell's border into the next, so in a wood the rows interlock.
  static constexpr Pine kPines[] = {{4, -2, 13, 5}, {12, 3, 11, 4}, {8, 9, 8, 3}};
  for (const Pine& pine : kPines) {
    const int foot = pine.top + pine.height;
    SetWrapped(t, pine.x, foot, p.woodDark);
    SetWrapped(t, pine.x, foot + 1, p.woodDark);
    SetWrapped(t, pine.x + 1, foot + 1, Mix(At(t, pine.x + 1, foot + 1), p.stoneDark, 120));
    for (int row = 0; row < pine.height; ++row) {
      // Tiers: each widens downwards, then the next starts narrower.
      const int tier = row < 2 ? 0 : (row - 2) / 4 + 1, inTier = row < 2 ? row : (row - 2) % 4;
      const int half = row == 0 ? 0 : (pine.half * (tier + 1)) / 4 + inTier / 2;
      for (int dx = -half; dx <= half; ++dx) {
        Rgb c = dx > 0 ? p.foliageDark : p.foliage;
        if (inTier == 0 && dx < 0 && dx > -half)
          c = Mix(p.floorLight, p.foliageLight, 150);  // snow on the tier, in the trees' shade
        if (dx == half || (inTier == 3 && dx > -half)) c = Shade(p.foliageDark, -18);
        SetWrapped(t, pine.x + dx, pine.top + row, c);
      }
    }
  }
}

void PaintJuniper(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  const Rgb leaf = Mix(p.foliage, p.foliageLight, 100);  // paler and bluer than the pines
  struct Mound {
    int x, y, rx, ry;
  };
  static constexpr Mound kMounds[] = {{4, 5, 6, 4}, {12, 10, 6, 5}, {3, 13, 4, 3}};
  for (const Mound& m : kMounds) {
    for (int dy = -m.ry; dy <= m.ry + 1; ++dy)
      for (int dx = -m.rx; dx <= m.rx; ++dx) {
        const int d = dx * dx * m.ry * m.ry + dy * dy * m.rx * m.rx, r = m.rx * m.rx * m.ry * m.ry;
        if (dy == m.ry + 1 && dx * dx * 2 < m.rx * m.rx) {
          SetWrapped(t, m.x + dx, m.y + dy, Mix(At(t, m.x + dx, m.y + dy), p.foliageDark, 120));  // shadow
          continue;
        }
        if (d > r) continue;
        Rgb c = Shade(leaf, Jitter(dx + 10, dy + 10, 620 + m.x, 13) - 6);
        if (Jitter(dx + 10, dy + 10, 621 + m.x, 5) == 0) c = p.foliageDark;   // the scale-leaves' texture
        if (dy == -m.ry && dx < 0 && m.rx > 4) c = Mix(p.floorLight, c, 90);  // snow on top
        if (dy > m.ry / 2) c = Mix(c, p.foliage, 160);
        SetWrapped(t, m.x + dx, m.y + dy, c);
      }
  }
}

}  // namespace tolvarin::art
