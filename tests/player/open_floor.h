#pragma once
// A game ready to play without any files: every map open floor "0", the player in
// the middle of map 0, the display up (without pictures: a headless run draws no
// pixels), in play.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string_view>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "state/tile_grid.h"

namespace tolvarin::testing {

// Lays the open floor and the rest of the above on a game of any platform.
inline void LayOpenFloor(Game& game) {
  unsigned char floor[kCols];
  std::fill(std::begin(floor), std::end(floor), '0');
  for (int m = 0; m < kMapCount; ++m)
    for (int y = 0; y < kRows; ++y) game.Tiles.setChars(m, y, 0, floor, kCols);
  game.Player = {60, 45};
  game.ViewX = 41;
  game.ViewY = 31;
  game.RideA = game.RideB = {-1, -1};
  for (TilePos& h : game.Hazards) h = {-1, -1};
  game.Loaded = true;
  game.Running = true;
  game.Canvas = Surface(672, 512);
  game.Primary = Surface(640, 480);
}

struct OpenFloorGame {
  OpenFloorGame() {
    LayOpenFloor(game);
    platform.setTurnLimit(INT_MAX);
  }

  // A cell of the current map, relative to the player.
  void put(int dx, int dy, std::string_view text) {
    game.Tiles.set(game.CurMap, static_cast<int>(game.Player.Y) + dy, static_cast<int>(game.Player.X) + dx,
                   text);
  }

  HeadlessPlatform platform;
  Game game{platform};
};

}  // namespace tolvarin::testing
