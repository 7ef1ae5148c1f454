// The herders' trodden earth: the ground round their wells, pens and huts, packed
// bare by hooves, with a few prints pressed in and straw kicked about.
#include "art/grassland.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kWarmLands = 4;

const Rgb kPacked = MakeRgb(170, 128, 80);
const Rgb kStraw = MakeRgb(214, 190, 104);

// A cloven print: two small dents side by side, lit on their lower rims.
void HoofPrint(Image& t, int x, int y) {
  const Rgb dent = Shade(kPacked, -42), rim = Shade(kPacked, 24);
  for (const int dx : {0, 3}) {
    t.Set(x + dx, y, dent);
    t.Set(x + dx + 1, y, dent);
    t.Set(x + dx, y + 1, dent);
    t.Set(x + dx + 1, y + 1, Shade(dent, 10));
    t.Set(x + dx, y + 2, rim);
    t.Set(x + dx + 1, y + 2, rim);
  }
}

void PaintTrodden(Image& t) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Shade(kPacked, Jitter(x, y, 500, 11) - 5));
  // Prints in two directions, so a patch of cells reads as well walked, not tiled.
  HoofPrint(t, 1, 2);
  HoofPrint(t, 9, 8);
  HoofPrint(t, 3, 11);
  for (int k = 0; k < 5; ++k) {
    const int x = Jitter(k, 1, 501, kTile - 3), y = Jitter(k, 2, 501, kTile);
    t.Line(x, y, x + 2, y - Jitter(k, 3, 501, 2), kStraw);
  }
}

}  // namespace

bool PaintGrasslandTile(Image& t, int code, int style) {
  if (style != kWarmLands || code != kGrasslandTrodden) return false;
  PaintTrodden(t);
  return true;
}

}  // namespace tolvarin::art
