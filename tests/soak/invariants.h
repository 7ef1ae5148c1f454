#pragma once
// What must hold after every turn of any game, whatever the player does: the
// soak run checks these after each turn.
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/game.h"
#include "rules/player/movement.h"

namespace tolvarin::soak {

// Pieces of a message joined; appending sidesteps g++ 12's false -Wrestrict on "text" + string.
inline std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (const std::string_view piece : pieces) out.append(piece);
  return out;
}

inline std::string Number(double value) {
  return std::to_string(static_cast<long long>(value));
}

// The first broken rule, described; empty when all hold.
inline std::string BrokenInvariant(const Game& game) {
  if (!InsideGrid(game.Player))
    return Join(
        {"the player is outside the grid at (", Number(game.Player.X), ", ", Number(game.Player.Y), ")"});
  if (game.CurMap < 0 || game.CurMap >= kMapCount) return Join({"CurMap is ", Number(game.CurMap)});
  if (game.ViewX > 80) return Join({"ViewX is ", Number(game.ViewX), ", more than 80"});
  if (game.ViewY > 60) return Join({"ViewY is ", Number(game.ViewY), ", more than 60"});
  if (game.OnRideA && game.OnRideB) return "the player is on both rides";
  for (int i = 1; i < kCreatureCount; ++i)
    if (game.Creatures[i].Map < game.Creatures[i - 1].Map)
      return Join({"creature ", Number(i), " (map ", Number(game.Creatures[i].Map), ") comes after creature ",
                   Number(i - 1), " (map ", Number(game.Creatures[i - 1].Map), ")"});
  for (int i = 0; i < kWaveCount; ++i) {
    const Wave& w = game.Waves[i];
    if (w.Active && !InsideGrid(TilePos{w.X, w.Y}))
      return Join(
          {"active wave ", Number(i), " is outside the grid at (", Number(w.X), ", ", Number(w.Y), ")"});
  }
  if (game.Tries > 3) return Join({"Tries is ", Number(game.Tries), ", more than 3"});
  return {};
}

}  // namespace tolvarin::soak
