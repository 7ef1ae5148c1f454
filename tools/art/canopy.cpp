// The canopies are drawn from the back: crowns further down the picture stand in
// front, each lit from the top left and casting its shadow to the lower right, as the
// tile pictures are. Every coordinate wraps, so the picture joins itself on all sides.
#include "art/canopy.h"

#include <algorithm>
#include <vector>

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

struct Spot {
  int x, y, size, tone;
};

int Wrap(int v) {
  return ((v % kCanopySize) + kCanopySize) % kCanopySize;
}

Rgb At(const Image& t, int x, int y) {
  return t.At(Wrap(x), Wrap(y));
}

void SetAt(Image& t, int x, int y, Rgb c) {
  t.Set(Wrap(x), Wrap(y), c);
}

// One spot in every cell of a grid of step x step, at an uneven place in it, of an
// uneven size; odd rows are set half a step on. Sorted from the back to the front.
std::vector<Spot> Scatter(int step, int minSize, int sizes, uint32_t salt) {
  std::vector<Spot> spots;
  const int n = kCanopySize / step;
  for (int gy = 0; gy < n; ++gy)
    for (int gx = 0; gx < n; ++gx) {
      const uint32_t h = Hash(static_cast<uint32_t>(gx), static_cast<uint32_t>(gy), salt);
      const int x = gx * step + (gy & 1) * step / 2 + static_cast<int>(h % step);
      const int y = gy * step + static_cast<int>((h >> 8) % step);
      spots.push_back(
          {x, y, minSize + static_cast<int>((h >> 16) % sizes), static_cast<int>((h >> 24) % 17) - 8});
    }
  std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
  return spots;
}

void Darken(Image& t, int x, int y, int amount) {
  SetAt(t, x, y, Mix(At(t, x, y), MakeRgb(0, 0, 0), amount));
}

// A round crown of leaves: its shadow, then the crown, lit from the top left, with
// clumps of lighter and darker leaves in it.
void Crown(Image& t, const Palette& p, const Spot& s, uint32_t salt) {
  const int r = s.size;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (dx * dx + dy * dy <= r * r) Darken(t, s.x + dx + 2, s.y + dy + 2, 70);
  for (int dy = -r - 1; dy <= r + 1; ++dy)
    for (int dx = -r - 1; dx <= r + 1; ++dx) {
      const int d = dx * dx + dy * dy;
      if (d > r * r + r) continue;
      Rgb c = Shade(p.foliage, s.tone);
      const int lit = dx + dy + Jitter(s.x + dx, s.y + dy, salt, 3) - 1;
      if (lit < -r / 2) c = Mix(c, p.foliageLight, 190);
      if (lit > r / 2) c = Mix(c, p.foliageDark, 200);
      // Clumps: leaves a shade apart in small patches, not single pixels.
      const int clump = Jitter((s.x + dx) / 2, (s.y + dy) / 2, salt + 1, 7);
      if (clump == 0) c = Shade(c, 14);
      if (clump == 1) c = Mix(c, p.foliageDark, 140);
      if (d > (r - 1) * (r - 1) + (r - 1)) c = Mix(c, Shade(p.foliageDark, -30), 150);  // the crown's rim
      SetAt(t, s.x + dx, s.y + dy, c);
    }
}

// A pine seen from the south, as the tile picture draws it: tiers widening
// downwards, snow on their lit side, the trunk's foot below.
void Pine(Image& t, const Palette& p, const Spot& s) {
  const int height = s.size, halfMax = 2 + height / 3, top = s.y - height;
  for (int row = 0; row < height + 2; ++row)
    for (int dx = -halfMax - 1; dx <= halfMax + 2; ++dx)
      if (row > height / 3 && dx > -row / 3) Darken(t, s.x + dx + 2, top + row + 1, 28);  // its shadow
  SetAt(t, s.x, s.y, p.woodDark);
  SetAt(t, s.x, s.y + 1, p.woodDark);
  for (int row = 0; row < height; ++row) {
    const int tier = row < 2 ? 0 : (row - 2) / 4 + 1, inTier = row < 2 ? row : (row - 2) % 4;
    const int half = row == 0 ? 0 : (halfMax * (tier + 1)) / 4 + inTier / 2;
    for (int dx = -half; dx <= half; ++dx) {
      Rgb c = Shade(dx > 0 ? p.foliageDark : p.foliage, s.tone / 2);
      if (inTier == 0 && dx < 0 && dx > -half) c = Mix(p.floorLight, p.foliageLight, 150);
      if (dx == half || (inTier == 3 && dx > -half)) c = Shade(p.foliageDark, -18);
      SetAt(t, s.x + dx, top + row, c);
    }
  }
}

// A low juniper under snow, pale and blue, as the tile picture draws it.
void Juniper(Image& t, const Palette& p, const Spot& s, uint32_t salt) {
  const Rgb leaf = Mix(p.foliage, p.foliageLight, 100);
  const int rx = s.size, ry = std::max(2, s.size - 1 - (s.tone & 1));
  for (int dy = -ry; dy <= ry + 1; ++dy)
    for (int dx = -rx; dx <= rx; ++dx) {
      const int d = dx * dx * ry * ry + dy * dy * rx * rx, r = rx * rx * ry * ry;
      if (dy == ry + 1 && dx * dx * 2 < rx * rx) {
        SetAt(t, s.x + dx, s.y + dy, Mix(At(t, s.x + dx, s.y + dy), p.foliageDark, 120));
        continue;
      }
      if (d > r) continue;
      Rgb c = Shade(leaf, Jitter(s.x + dx, s.y + dy, salt, 13) - 6 + s.tone / 2);
      if (Jitter(s.x + dx, s.y + dy, salt + 1, 5) == 0) c = p.foliageDark;
      if (dy == -ry && dx < 0 && rx > 3) c = Mix(p.floorLight, c, 90);
      if (dy > ry / 2) c = Mix(c, p.foliage, 160);
      SetAt(t, s.x + dx, s.y + dy, c);
    }
}

}  // namespace

Canopy CanopyOf(int style, int code) {
  const Ground ground = StylePalette(style).ground;
  if (code == '"') {
    if (ground == Ground::Snow) return Canopy::Pines;
    if (ground == Ground::Grass || ground == Ground::Cobbles) return Canopy::Crowns;
  }
  if (code == '#') {
    if (ground == Ground::Snow) return Canopy::Junipers;
    if (ground == Ground::Grass) return Canopy::Shrubs;  // elsewhere '#' is a crate or dry scrub
  }
  return Canopy::None;
}

Image MakeCanopy(Canopy canopy, int style) {
  const Palette& p = StylePalette(style);
  Image t(kCanopySize, kCanopySize);
  const uint32_t salt = 900 + static_cast<uint32_t>(style) * 17 + static_cast<uint32_t>(canopy);
  // The ground the crowns leave between them: deep shade under leaves, open snow under pines.
  for (int y = 0; y < kCanopySize; ++y)
    for (int x = 0; x < kCanopySize; ++x)
      t.Set(x, y,
            canopy == Canopy::Pines || canopy == Canopy::Junipers
                ? Shade(FloorPixel(style, x, y), Jitter(x, y, salt, 7) - 3)
                : Mix(Shade(p.foliageDark, -35 + Jitter(x / 2, y / 2, salt, 9)), p.floorDark, 50));
  switch (canopy) {
    case Canopy::Crowns:
      for (const Spot& s : Scatter(12, 5, 4, salt)) Crown(t, p, s, salt);
      break;
    case Canopy::Shrubs:
      for (const Spot& s : Scatter(8, 4, 3, salt)) Crown(t, p, s, salt);
      break;
    case Canopy::Pines:
      for (const Spot& s : Scatter(8, 8, 7, salt)) Pine(t, p, s);
      break;
    case Canopy::Junipers:
      for (const Spot& s : Scatter(8, 4, 3, salt)) Juniper(t, p, s, salt);
      break;
    case Canopy::None:
      break;
  }
  return t;
}

}  // namespace tolvarin::art
