#include "rules/player/fill_tile.h"

#include "game/game.h"
#include "rules/player/movement.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

// A missing character counts as one to avoid.
bool Avoided(const std::string& chars, std::size_t i) {
  return i >= chars.size() || FillerAvoid.contains(chars[i]);
}

}  // namespace

std::string FillTile(const Game& game, int X, int Y) {
  // Seen: each neighbour's character the first time it occurs; Again: every repeat.
  std::string seen, again;
  const TilePos here{static_cast<float>(X), static_cast<float>(Y)};
  for (const Direction dir : kDirections) {
    const TilePos n = StepPos(here, dir);
    if (!InsideGrid(n)) continue;
    const int nx = static_cast<int>(n.X), ny = static_cast<int>(n.Y);
    if (game.Tiles.isEmpty(game.CurMap, ny, nx)) continue;
    const char c = static_cast<char>(game.Tiles.first(game.CurMap, ny, nx));
    (seen.find(c) == std::string::npos ? seen : again).push_back(c);
  }

  // A repeated plain floor wins; a repeated wall or the like gives way to the next repeat.
  if (!again.empty()) {
    if (!FillerAvoid.contains(again[0])) return std::string(1, again[0]);
    if (again.size() >= 2) return std::string(1, again[1]);
  }
  for (std::size_t i = 0; i < 3; ++i)
    if (!Avoided(seen, i)) return std::string(1, seen[i]);
  if (seen.size() >= 4) return std::string(1, seen[3]);
  // Nothing fits: an empty text would wall the player in on every side, so the
  // used-up cell becomes plain floor instead.
  return "0";
}

}  // namespace tolvarin
