// The fills' variants are the picture itself, moved round in its own cell (and, for
// the grounds without a light side, mirrored), with a few marks of its own darkest
// and lightest colours: a tuft, a crack, a glint. The picture tiles with itself, so
// a moved copy still joins its neighbours; things that stand on the ground (trees,
// boulders) stop standing on a grid.
#include "art/variants.h"

#include <algorithm>

#include "art/canopy.h"
#include "art/ground_kinds.h"
#include "art/painters.h"
#include "art/tileset.h"

namespace tolvarin::art {
namespace {

int Luma(Rgb c) {
  return Red(c) * 3 + Green(c) * 6 + Blue(c);
}

Image Moved(const Image& t, int dx, int dy, bool mirror) {
  Image out(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int sx = (x + dx) & 15, sy = (y + dy) & 15;
      out.Set(mirror ? 15 - x : x, y, t.At(sx, sy));
    }
  return out;
}

// A few marks in the picture's own darkest and lightest colours, away from its border.
void Marks(Image& t, int code, int style, int v, bool standing) {
  Rgb dark = t.At(0, 0), light = t.At(0, 0);
  for (const Rgb c : t.pixels) {
    if (Luma(c) < Luma(dark)) dark = c;
    if (Luma(c) > Luma(light)) light = c;
  }
  const uint32_t salt = static_cast<uint32_t>(700 + style * 131 + code * 7 + v);
  const int count = standing ? 1 : 2;
  for (int k = 0; k < count; ++k) {
    const int x = 3 + static_cast<int>(Hash(salt, k, 1) % 10),
              y = 3 + static_cast<int>(Hash(salt, k, 2) % 10);
    const Rgb base = t.At(x, y);
    switch ((v + k) % 3) {
      case 0:  // a short stroke: a crack in rock, a blade of grass, a ripple
        t.Set(x, y, Mix(base, dark, 180));
        t.Set(x + 1, y - 1, Mix(base, dark, 140));
        t.Set(x - 1, y + 1, Mix(t.At(x - 1, y + 1), dark, 90));
        break;
      case 1:  // a glint: light caught by a pebble, a wave, a crystal of snow
        t.Set(x, y, Mix(base, light, 200));
        t.Set(x + 1, y, Mix(t.At(x + 1, y), light, 110));
        break;
      default:  // a speck with its shadow under it
        t.Set(x, y, Mix(base, light, 150));
        t.Set(x, y + 1, Mix(t.At(x, y + 1), dark, 150));
        break;
    }
  }
}

}  // namespace

Image MakeVariant(int code, int style, int v) {
  const Image tile = MakeTile(code, style);
  if (GroundVariantsOf(style, code) < v) return tile;
  const int kind = GroundKindOf(style, code);
  const bool standing = kind >= 0 && GroundKindAt(kind).fromMiddle;
  // Offsets that are not multiples of 4, so neither the picture's grid nor the
  // half-cell patterns of the tiles line up with their neighbours.
  static constexpr int kMoves[3][2] = {{5, 3}, {11, 9}, {3, 13}};
  // What stands on the ground keeps its light from the upper left; bare ground may
  // be mirrored too.
  Image out = Moved(tile, kMoves[v - 1][0], kMoves[v - 1][1], !standing && v != 1);
  Marks(out, code, style, v, standing);
  return out;
}

Image MakeVariantSheet() {
  constexpr int kVariantsHeight = 5 * kVariantRows * kTile;
  Image sheet(kTileColumns * kTile, kVariantsHeight + kCanopySize);
  int canopies = 0;
  for (int style = 0; style < 5; ++style)
    for (int code = 0; code < kTileColumns; ++code) {
      for (int v = 1; v <= kVariantRows; ++v)
        sheet.Paste(MakeVariant(code, style, v), code * kTile, (style * kVariantRows + v - 1) * kTile);
      if (const Canopy c = CanopyOf(style, code); c != Canopy::None)
        sheet.Paste(MakeCanopy(c, style), kCanopySize * canopies++, kVariantsHeight);
    }
  return sheet;
}

}  // namespace tolvarin::art
