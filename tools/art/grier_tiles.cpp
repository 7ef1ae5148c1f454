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

// Snow packed grey by feet, in soft patches with no band or edge of its own, so a
// square or a lane of it tiles into one worn stretch; boot prints here and there.
void PaintTrodden(Image& t) {
  const Rgb snow = MakeRgb(214, 220, 230), slush = MakeRgb(190, 198, 210), rut = MakeRgb(168, 178, 194);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(slush, static_cast<int>(Hash(x, y, 1401) % 9) - 4);
      if (Hash(x / 3, y / 2, 1402) % 4 == 0) c = Shade(snow, static_cast<int>(Hash(x, y, 1403) % 7) - 3);
      t.Set(x, y, c);
    }
  static constexpr int kPrints[4][2] = {{3, 2}, {10, 5}, {5, 10}, {12, 12}};
  for (const auto& print : kPrints) t.FillRect(print[0], print[1], 2, 3, rut);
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

// A drying frame seen from above: its pole runs the whole width, so a row of racks
// joins into one long frame; fish hang from it, their shadow on the snow beneath.
void PaintFishRack(Image& t) {
  const Palette& p = StylePalette(kTownStyle);
  PaintFloor(t, kTownStyle);
  const Rgb shadow = MakeRgb(178, 190, 208);
  for (int x = 0; x < kTile; ++x)
    t.Line(x, 12, x, 13, Shade(shadow, static_cast<int>(Hash(x, 0, 1601) % 7) - 3));
  t.FillRect(7, 3, 2, 11, p.woodDark);  // the post under the pole's middle
  t.FillRect(0, 2, kTile, 2, p.wood);
  t.Line(0, 3, kTile - 1, 3, p.woodDark);
  const Rgb fish = MakeRgb(176, 186, 196), back = MakeRgb(120, 132, 150), belly = MakeRgb(226, 222, 200);
  for (int x = 1; x < kTile; x += 3) {  // fish hung by their tails, of uneven length
    if (x == 7) continue;
    const int len = 5 + static_cast<int>(Hash(x, 1, 1602) % 3);
    t.Line(x, 4, x, 4 + len, fish);
    t.Set(x, 4 + len - 2, belly);
    t.Set(x + 1, 5, back);
    t.Set(x - 1, 4 + len, fish);
    t.Set(x + 1, 4 + len, fish);
  }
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
