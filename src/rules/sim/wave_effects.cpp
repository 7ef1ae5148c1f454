#include "rules/sim/wave_effects.h"

#include <cmath>
#include <string_view>

#include "rules/sim/creatures.h"
#include "rules/sound/music.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

int Whole(float v) {
  return static_cast<int>(std::lrint(v));
}

// Pans a sound left or right of centre by the column distance from the player.
int PanFor(const Game& game, const Wave& wave, float perColumn) {
  return static_cast<int>(std::lrint((wave.X - game.Player.X) * perColumn));
}

void StartExplosion(Game& game, float x, float y) {
  for (Explosion& e : game.Explosions) {
    if (e.Frame != 0) continue;
    e = {x, y, 1};
    return;
  }
}

}  // namespace

void FreezeCell(Game& game, const Wave& wave) {
  const int map = Whole(wave.Map), x = Whole(wave.X), y = Whole(wave.Y);
  if (FirstIn(FreezeProtected, game.Tiles, map, y, x)) return;
  switch (game.Tiles.first(map, y, x)) {
    case kFrozen:
      game.Tiles.set(map, y, x, "`");
      break;
    case kFire:
      game.Tiles.set(map, y, x, "2");
      break;
    case '2':
      game.Tiles.set(map, y, x, ":");
      break;
    default:
      game.Tiles.set(map, y, x, "Z");
      break;
  }
}

void NapalmBurst(Game& game, Wave& wave) {
  const WorldPos back = StepPos3({wave.X, wave.Y, wave.Map}, Opposite(wave.Dir));
  const int map = Whole(back.Map), x = Whole(back.X), y = Whole(back.Y);
  // A wave turned round on the border would fall back off the map: there is no cell
  // there to burn, so it stays put.
  if (!TileGrid::inside(x, y)) return;
  wave.X = back.X;
  wave.Y = back.Y;
  if (FirstIn(Fireproof, game.Tiles, map, y, x)) return;
  game.Tiles.set(map, y, x, "^");
  LoadSound(game, DataFile(game, "exposion.wav"), 0);
  PlaySound(game, 0, 0, -1000, 0, PanFor(game, wave, 83));
  StartExplosion(game, wave.X, wave.Y);
}

void PlayHiss(Game& game, const Wave& wave) {
  LoadSound(game, DataFile(game, "wheeze.wav"), 0);
  PlaySound(game, 0, 0, -1000, 25000, PanFor(game, wave, 80));
}

void DestroyCreaturesAt(Game& game, const Wave& wave) {
  if (!Hurts(wave.Kind)) return;
  for (Creature& c : game.Creatures) {
    // The table is sorted by map.
    if (c.Map > game.CurMap) break;
    if (c.Map != game.CurMap) continue;
    if (c.X != wave.X || c.Y != wave.Y) continue;
    c.Alive = false;
    const int x = Whole(c.X), y = Whole(c.Y), map = Whole(c.Map);
    if (!TileGrid::inside(x, y)) continue;
    if (c.WaveKind == WaveKind::ShockWave) game.Tiles.set(map, y, x, "1");
    if (c.WaveKind == WaveKind::Napalm) game.Tiles.set(map, y, x, "^");
  }
}

}  // namespace tolvarin
