#pragma once
// Tiny picture sheets for display tests: every tile, sprite, explosion and wave picture
// is one flat colour, so a pixel of the canvas tells which picture was drawn there.
#include <cstdint>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/view/tint.h"

namespace tolvarin::testing {

// Code c, style s: never black, so it also shows through a colour-keyed copy.
constexpr uint32_t TileColour(int code, int style) {
  return 0x800000u | (style << 8) | code;
}
constexpr uint32_t PlayerColour(int facing) {
  return 0x00A000u + facing;
}
constexpr uint32_t CreatureColour(int dir) {
  return 0x00B000u + dir;
}
constexpr uint32_t ExplosionColour(int picture) {
  return 0x00C000u + picture;
}
constexpr uint32_t WaveColour(int kind) {
  return 0x00D000u + kind;
}

inline void FillRect(Surface& s, int x, int y, int w, int h, uint32_t colour) {
  for (int r = y; r < y + h; ++r)
    for (int c = x; c < x + w; ++c) s.at(c, r) = colour;
}

// The sprite, explosion and wave pictures have a transparent (black) top-left pixel.
inline void MakeSheets(Game& game) {
  game.TileSheet = Surface(2048, 160);
  for (int s = 0; s < 10; ++s)
    for (int c = 0; c < 128; ++c) FillRect(game.TileSheet, 16 * c, 16 * s, 16, 16, TileColour(c, s));
  game.SpriteSheet = Surface(64, 32);
  for (int d = 0; d < 4; ++d) {
    FillRect(game.SpriteSheet, 16 * d, 0, 16, 16, PlayerColour(d));
    FillRect(game.SpriteSheet, 16 * d, 16, 16, 16, CreatureColour(d));
    game.SpriteSheet.at(16 * d, 0) = 0;
    game.SpriteSheet.at(16 * d, 16) = 0;
  }
  game.ExplosionSheet = Surface(400, 64);
  for (int p = 0; p < 8; ++p) {
    FillRect(game.ExplosionSheet, 48 * p, 0, 48, 48, ExplosionColour(p));
    game.ExplosionSheet.at(48 * p, 0) = 0;
  }
  for (int k = 0; k < 4; ++k) {
    FillRect(game.ExplosionSheet, 384, 16 * k, 16, 16, WaveColour(k));
    game.ExplosionSheet.at(384, 16 * k) = 0;
  }
}

constexpr char kFloorChar = '.';
constexpr uint32_t kFloor = TileColour(kFloorChar, 0);

// A game ready to draw: pixels on, sheets, canvas, primary, the identity ramp, and
// maps 0..5 all floor.
struct DrawingGame {
  HeadlessPlatform platform;
  Game game{platform};
  DrawingGame() {
    platform.setWantsPixels(true);
    MakeSheets(game);
    game.Canvas = Surface(672, 512);
    game.Primary = Surface(640, 480);
    game.GammaSupported = true;
    SetupGamma(game);
    game.Loaded = true;
    for (int m = 0; m <= 5; ++m)
      for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x) game.Tiles.setChar(m, y, x, kFloorChar);
  }
  // The colour at the centre of canvas cell (col, row).
  uint32_t cell(int col, int row) const { return game.Canvas.at(16 * col + 8, 16 * row + 8); }
};

}  // namespace tolvarin::testing
