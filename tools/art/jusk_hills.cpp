// The Jusk Hills' own ground in the open-country style: laid flagstones for the
// hut floors, cairn platforms and stone circles ("8"), and heather on the high
// pastures ("&").
#include "art/jusk_hills.h"

#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

constexpr int kOpenCountry = 0;

// Flat stones of uneven size with dark joints, so a yard reads as built, not as rock.
void PaintFlagstones(Image& t) {
  const Palette& p = StylePalette(kOpenCountry);
  // Two courses of stones per tile, each course's joints offset from the one above.
  static constexpr int kJoints[2][3] = {{5, 11, 16}, {2, 9, 14}};
  for (int y = 0; y < kTile; ++y) {
    const int course = y < 8 ? 0 : 1;
    for (int x = 0; x < kTile; ++x) {
      int stone = 0;
      while (stone < 2 && x >= kJoints[course][stone]) ++stone;
      const bool joint =
          y == 0 || y == 8 || x == kJoints[course][0] || x == kJoints[course][1] || (course == 1 && x == 0);
      Rgb c = Shade(
          p.rock,
          static_cast<int>(Hash(static_cast<uint32_t>(stone), static_cast<uint32_t>(course), 71) % 21) - 10 +
              static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 72) % 7) - 3);
      if (joint)
        c = Mix(p.rockDark, p.floorDark, 128);
      else if (y == 1 || y == 9)
        c = Mix(c, p.rockLight, 90);  // the stones' upper edge catches the light
      t.Set(x, y, c);
    }
  }
}

// Low heather: grass with clumps of purple bloom and a few dark stems.
void PaintHeather(Image& t) {
  PaintFloor(t, kOpenCountry);
  const Rgb bloom = MakeRgb(150, 84, 160), bloomLight = MakeRgb(196, 128, 204), stem = MakeRgb(70, 52, 60);
  static constexpr int kClumps[5][2] = {{3, 4}, {10, 3}, {7, 9}, {13, 11}, {3, 13}};
  for (const auto& clump : kClumps)
    for (int dy = -2; dy <= 1; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        if (dx * dx + dy * dy > 4) continue;
        const int x = clump[0] + dx, y = clump[1] + dy;
        if (x < 0 || y < 0 || x >= kTile || y >= kTile) continue;
        const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 73) % 4;
        t.Set(x, y, dy == 1 ? stem : (h == 0 ? bloomLight : bloom));
      }
}

}  // namespace

bool PaintJuskHillsTile(Image& t, int code, int style) {
  if (style != kOpenCountry) return false;
  switch (code) {
    case '8':
      PaintFlagstones(t);
      return true;
    case '&':
      PaintHeather(t);
      return true;
    default:
      return false;
  }
}

}  // namespace tolvarin::art
