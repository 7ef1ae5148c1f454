// The high Peaks' frozen tarns: black ice with white cracks and trapped bubbles,
// ringed by frost-rimmed shingle. Both start from the style's own colours so the
// tarns sit in the snow without a seam.
#include "art/peaks_high.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kHighlands = 1;

// Deep clear ice over dark water: near black, a blue sheen towards the light,
// crack lines that run on across the next cell and a few frozen bubbles.
void PaintTarn(Image& t) {
  const Palette& p = StylePalette(kHighlands);
  const Rgb deep = Mix(p.waterDark, kNearBlack, 150);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Mix(deep, p.water, (x + y) * 3 + Jitter(x, y, 330, 12));
      if ((x * 3 + y * 5) % 23 == 0) c = Mix(c, p.waterLight, 90);  // sheen
      t.Set(x, y, c);
    }
  const Rgb crack = Mix(p.floorLight, p.waterLight, 100);
  // Each crack leaves the cell where the next one's begins, so they join up.
  t.Line(0, 5, 6, 8, crack);
  t.Line(6, 8, 15, 6, crack);
  t.Line(6, 8, 9, 15, Mix(crack, deep, 110));
  t.Line(11, 0, 12, 7, Mix(crack, deep, 80));
  static constexpr int kBubbles[][2] = {{3, 11}, {12, 11}, {4, 2}, {13, 13}};
  for (const auto& b : kBubbles) {
    t.Set(b[0], b[1], p.floorLight);
    t.Set(b[0] + 1, b[1], Mix(p.floorLight, deep, 120));
  }
}

// Flat grey stones at the water's edge, rimed white on their tops, snow between.
void PaintShingle(Image& t) {
  const Palette& p = StylePalette(kHighlands);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, Mix(FloorPixel(kHighlands, x, y), p.waterLight, 50));
  static constexpr int kStones[][4] = {{1, 2, 4, 2}, {7, 1, 3, 2},  {12, 3, 3, 2}, {3, 7, 3, 2},
                                       {9, 6, 4, 3}, {0, 12, 3, 2}, {6, 11, 4, 2}, {12, 12, 3, 3}};
  for (const auto& s : kStones)
    for (int dy = 0; dy < s[3]; ++dy)
      for (int dx = 0; dx < s[2]; ++dx) {
        const Rgb c = dy == 0 ? p.floorLight : (dy == s[3] - 1 ? p.stoneDark : p.stone);
        t.Set(s[0] + dx, s[1] + dy, Shade(c, Jitter(s[0] + dx, s[1] + dy, 340, 7) - 3));
      }
  // Frost feathers between the stones.
  for (int x = 2; x < kTile; x += 5) t.Set(x, 9, p.floorLight);
}

}  // namespace

bool PaintPeaksHighTile(Image& t, int code, int style) {
  if (style != kHighlands) return false;
  switch (code) {
    case kPeaksTarn:
      PaintTarn(t);
      return true;
    case kPeaksShingle:
      PaintShingle(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
