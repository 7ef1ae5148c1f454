// Port Grier's own decoration: trodden snow, swept cobbles, fish racks and ice in
// the harbour town (tile style 1); barrels and flagstones in its cellars (style 2).
// Plain floor to the game; the pictures make the town a harbour in the snow.
#include "art/grier_tiles.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kTownStyle = 1;
constexpr int kCellarStyle = 2;

void PaintTrodden(Image& t) {
  PaintFloor(t, kTownStyle);
  const Rgb rut = MakeRgb(170, 180, 196), slush = MakeRgb(198, 204, 214);
  for (int y = 0; y < kTile; ++y)  // a band of grey slush worn across the snow
    for (int x = 4; x < 12; ++x) t.Set(x, y, Shade(slush, static_cast<int>(Hash(x, y, 1401) % 9) - 4));
  for (int y = 1; y < kTile; y += 5) {  // boot prints, left and right in turn
    const int x = (y / 5) % 2 == 0 ? 5 : 9;
    t.FillRect(x, y, 2, 3, rut);
  }
}

void PaintCobbles(Image& t) {
  const Rgb mortar = MakeRgb(120, 120, 128);
  t.FillRect(0, 0, kTile, kTile, mortar);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      const int x0 = col * 6 - (row % 2) * 3, y0 = row * 4;
      const Rgb stone = Shade(MakeRgb(150, 146, 150), static_cast<int>(Hash(col, row, 1501) % 21) - 10);
      for (int y = y0; y < y0 + 3; ++y)
        for (int x = x0; x < x0 + 5; ++x)
          if (x >= 0 && x < kTile) t.Set(x, y, stone);
      if (x0 + 1 >= 0 && x0 + 1 < kTile) t.Set(x0 + 1, y0, MakeRgb(236, 240, 248));  // snow in the joints
    }
}

void PaintFishRack(Image& t) {
  const Palette& p = StylePalette(kTownStyle);
  PaintFloor(t, kTownStyle);
  t.FillRect(1, 2, 2, 13, p.woodDark);  // the two posts and the pole between them
  t.FillRect(13, 2, 2, 13, p.woodDark);
  t.FillRect(1, 2, 14, 2, p.wood);
  const Rgb fish = MakeRgb(176, 186, 196), belly = MakeRgb(226, 222, 200);
  for (int k = 0; k < 4; ++k) {  // fish hung by their tails
    const int x = 4 + k * 2 + (k / 2);
    t.Line(x, 4, x, 10, fish);
    t.Set(x, 8, belly);
    t.Set(x - 1, 11, fish);
    t.Set(x + 1, 11, fish);
  }
  t.Line(1, 15, 14, 15, MakeRgb(220, 226, 236));
}

void PaintFrozen(Image& t) {
  const Palette& p = StylePalette(kTownStyle);
  PaintIce(t, kTownStyle);
  for (int k = 0; k < kTile; ++k) {  // a rim of stone and frost round the ice
    t.Set(k, 0, p.stoneLight);
    t.Set(k, 15, p.stoneDark);
  }
  t.Line(3, 4, 9, 10, MakeRgb(250, 252, 255));  // cracks in the sheet
  t.Line(9, 10, 13, 8, MakeRgb(250, 252, 255));
}

void PaintBarrel(Image& t) {
  const Palette& p = StylePalette(kCellarStyle);
  PaintFloor(t, kCellarStyle);
  const Rgb stave = MakeRgb(132, 88, 48), staveDark = MakeRgb(92, 58, 30), hoop = MakeRgb(70, 72, 80);
  for (int y = 2; y < 15; ++y) {
    const int bulge = (y > 4 && y < 12) ? 1 : 0;
    for (int x = 3 - bulge; x < 13 + bulge; ++x) t.Set(x, y, (x % 3 == 0) ? staveDark : stave);
  }
  t.Line(3, 4, 12, 4, hoop);
  t.Line(2, 8, 13, 8, hoop);
  t.Line(3, 12, 12, 12, hoop);
  t.FillRect(5, 1, 6, 2, p.woodLight);  // the lid
  t.Line(2, 15, 13, 15, Shade(p.floorDark, -20));
}

void PaintFlagstone(Image& t) {
  const Palette& p = StylePalette(kCellarStyle);
  t.FillRect(0, 0, kTile, kTile, Shade(p.stoneDark, -16));
  const int split[2][2] = {{0, 9}, {0, 6}};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      const int x0 = col == 0 ? split[row][0] : split[row][1], x1 = col == 0 ? split[row][1] : kTile;
      const int y0 = row * 8;
      for (int y = y0; y < y0 + 7; ++y)
        for (int x = x0; x < x1 - 1; ++x)
          t.Set(x, y, Shade(p.stone, static_cast<int>(Hash(x, y, 1502 + row * 2 + col) % 13) - 6));
    }
}

}  // namespace

bool PaintGrierTile(Image& t, int code, int style) {
  if (style == kTownStyle) {
    switch (code) {
      case kGrierTrodden:
        PaintTrodden(t);
        return true;
      case kGrierCobbles:
        PaintCobbles(t);
        return true;
      case kGrierFishRack:
        PaintFishRack(t);
        return true;
      case kGrierFrozen:
        PaintFrozen(t);
        return true;
      default:
        return false;
    }
  }
  if (style == kCellarStyle) {
    if (code == kGrierBarrel) {
      PaintBarrel(t);
      return true;
    }
    if (code == kGrierFlagstone) {
      PaintFlagstone(t);
      return true;
    }
  }
  return false;
}

}  // namespace tolvarin::art
