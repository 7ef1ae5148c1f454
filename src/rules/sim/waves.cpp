#include "rules/sim/waves.h"

#include <cmath>

#include "rules/sim/creatures.h"
#include "rules/sim/wave_effects.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

int Whole(float v) {
  return static_cast<int>(std::lrint(v));
}

bool OnBorder(int x, int y) {
  return x == 0 || x == kCols - 1 || y == 0 || y == kRows - 1;
}

// Moves one wave a cell on and lets it act there; true when it lands on the player.
bool Advance(Game& game, Wave& w) {
  const WorldPos to = StepPos3({w.X, w.Y, w.Map}, w.Dir);
  const int map = Whole(to.Map), x = Whole(to.X), y = Whole(to.Y);
  // A wave launched on the border and aimed outwards has nowhere to go.
  if (!TileGrid::validMap(map) || !TileGrid::inside(x, y)) {
    w.Active = false;
    return false;
  }
  w.X = to.X;
  w.Y = to.Y;

  const bool hit = w.X == game.Player.X && w.Y == game.Player.Y && map == game.CurMap;

  TileGrid& tiles = game.Tiles;
  if (WholeIn(WaveStopping, tiles, map, y, x)) w.Active = false;
  if (OnBorder(x, y)) w.Active = false;
  if (IsCell(tiles.text(map, y, x), kWaveReverser)) w.Dir = Opposite(w.Dir);
  if (IsCell(tiles.text(map, y, x), kWaveTurner)) w.Dir = TurnedClockwise(w.Dir);
  if (IsCell(tiles.text(map, y, x), kShockable) && w.Kind == WaveKind::ShockWave) tiles.set(map, y, x, "7");
  if (IsCell(tiles.text(map, y, x), kFire) && w.Kind == WaveKind::Extinguisher) {
    tiles.set(map, y, x, "%");
    w.Active = false;
    PlayHiss(game, w);
  }
  if (w.Kind == WaveKind::FreezeBeam && w.Active) FreezeCell(game, w);
  if (w.Kind == WaveKind::FreezeBeam && !w.Active && tiles.first(map, y, x) == '^') tiles.set(map, y, x, "2");
  if (w.Kind == WaveKind::Napalm && !w.Active) NapalmBurst(game, w);
  DestroyCreaturesAt(game, w);
  return hit;
}

}  // namespace

std::optional<WaveKind> MoveWaves(Game& game) {
  // The last wave on the player decides, the harmless spray included: it covers a
  // harmful wave of a lower slot that arrived in the same call.
  std::optional<WaveKind> result;
  for (Wave& w : game.Waves) {
    if (!w.Active) continue;
    const WaveKind kind = w.Kind;
    if (Advance(game, w)) result = kind;
  }
  return result;
}

}  // namespace tolvarin
