#pragma once
// What must hold after every turn of any game, whatever the player does: the
// soak run checks these after each turn.
#include <string>

#include "player/movement.h"
#include "shell/game.h"

namespace tolvarin::soak {

// The first broken rule, described; empty when all hold.
inline std::string BrokenInvariant(const Game& game) {
  auto position = [](float x, float y) {
    return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")";
  };
  if (!InsideGrid(game.Player))
    return "the player is outside the grid at " + position(game.Player.X, game.Player.Y);
  if (game.CurMap < 0 || game.CurMap >= kMapCount) return "CurMap is " + std::to_string(game.CurMap);
  if (game.ViewX > 80) return "ViewX is " + std::to_string(game.ViewX) + ", more than 80";
  if (game.ViewY > 60) return "ViewY is " + std::to_string(game.ViewY) + ", more than 60";
  if (game.OnRideA && game.OnRideB) return "the player is on both rides";
  for (int i = 1; i < kCreatureCount; ++i)
    if (game.Creatures[i].Map < game.Creatures[i - 1].Map)
      return "creature " + std::to_string(i) + " (map " +
             std::to_string(static_cast<int>(game.Creatures[i].Map)) + ") comes after creature " +
             std::to_string(i - 1) + " (map " + std::to_string(static_cast<int>(game.Creatures[i - 1].Map)) +
             ")";
  for (int i = 0; i < kWaveCount; ++i) {
    const Wave& w = game.Waves[i];
    if (w.Active && !InsideGrid(TilePos{w.X, w.Y}))
      return "active wave " + std::to_string(i) + " is outside the grid at " + position(w.X, w.Y);
  }
  if (game.Tries > 3) return "Tries is " + std::to_string(game.Tries) + ", more than 3";
  return {};
}

}  // namespace tolvarin::soak
