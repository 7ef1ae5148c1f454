// The swamp's ground: black mud, reed beds, cracked mud flats, wet shores and the
// will-o'-wisps' lights. Every picture starts from the same mud so they join up.
#include "art/swamp.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kOpenCountry = 0;

const Rgb kMud = MakeRgb(58, 52, 38);
const Rgb kMudDark = MakeRgb(36, 32, 24);
const Rgb kMudLight = MakeRgb(92, 82, 58);

void PaintMudBase(Image& t, uint32_t salt) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(kMud, Jitter(x, y, salt, 13) - 6);
      if (Jitter(x, y, salt + 1, 23) == 0) c = kMudDark;
      t.Set(x, y, c);
    }
}

// Tall reeds with brown heads, leaning a little, over the mud.
void PaintReeds(Image& t) {
  const Palette& p = StylePalette(kOpenCountry);
  PaintMudBase(t, 210);
  static constexpr int kStems[][3] = {{2, 3, 0}, {5, 1, 1}, {8, 4, -1}, {11, 2, 1}, {14, 5, 0}, {6, 7, 0}};
  for (const auto& s : kStems) {
    const int x = s[0], top = s[1], lean = s[2];
    t.Line(x, 15, x + lean, top, (x % 3 == 0) ? p.foliageDark : p.foliage);
    t.Line(x + lean, top, x + lean, top + 2, MakeRgb(110, 70, 34));  // the cattail head
  }
  t.Line(0, 15, 3, 12, p.foliageLight);  // a blade bent over
  t.Line(15, 14, 12, 11, p.foliageLight);
}

// Cracked mud flat with a shallow puddle.
void PaintMudFlat(Image& t) {
  const Palette& p = StylePalette(kOpenCountry);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Shade(kMudLight, Jitter(x, y, 220, 11) - 5));
  t.Line(0, 5, 5, 7, kMud);
  t.Line(5, 7, 9, 4, kMud);
  t.Line(5, 7, 7, 12, kMud);
  t.Line(7, 12, 15, 13, kMud);
  t.Line(9, 4, 15, 6, kMud);
  for (int y = 9; y <= 11; ++y)
    for (int x = 10 - (y == 10); x <= 13 + (y == 10); ++x) t.Set(x, y, y == 9 ? p.waterLight : p.water);
}

// A tussock of mud out in the water: what is left of the wet shore where the water
// comes round three or four sides (the plains' banks draw the one- and two-sided
// shores), round, so stepping stones and spits do not read as dark squares.
void PaintShore(Image& t) {
  const Palette& p = StylePalette(kOpenCountry);
  PaintWater(t, kOpenCountry);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int dx = 2 * x - 15, dy = 2 * y - 15;  // twice the distance from the middle
      const int d2 = dx * dx + dy * dy, wobble = Jitter(x, y, 233, 3) * 12;
      if (d2 <= 121 + wobble)
        t.Set(x, y, Shade(Mix(kMud, kMudLight, 110), Jitter(x, y, 230, 13) - 6));
      else if (d2 <= 169 + wobble)
        t.Set(x, y, kMudDark);  // the wet rim
    }
  t.Disc(6, 9, 1, p.water);       // a puddle in the mud
  t.Line(9, 8, 9, 3, p.foliage);  // reeds on the tussock
  t.Line(11, 9, 12, 4, p.foliageDark);
  t.Set(9, 3, MakeRgb(110, 70, 34));
}

// A will-o'-wisp hovering over a black pool.
void PaintWisp(Image& t) {
  PaintMudBase(t, 240);
  t.Disc(8, 10, 4, kMudDark);
  t.Ring(8, 7, 4, MakeRgb(70, 110, 80));
  t.Disc(8, 7, 3, MakeRgb(120, 200, 150));
  t.Disc(8, 7, 1, MakeRgb(230, 255, 220));
  t.Set(8, 13, MakeRgb(90, 140, 110));  // its glimmer on the water
  t.Set(7, 13, MakeRgb(70, 110, 90));
}

}  // namespace

bool PaintSwampTile(Image& t, int code, int style) {
  if (style != kOpenCountry) return false;
  switch (code) {
    case kSwampReeds:
      PaintReeds(t);
      return true;
    case kSwampMud:
      PaintMudFlat(t);
      return true;
    case kSwampShore:
      PaintShore(t);
      return true;
    case kSwampWisp:
      PaintWisp(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
