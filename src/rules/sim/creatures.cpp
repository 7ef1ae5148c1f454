/*
 * Runs the hostile creatures of one map. MoveCreatures checks each for contact, turns it towards
 * the player with ChaseDir and passes it to Act, which steps it and throws waves according to its
 * kind. Timing comes from FrameCount remainders, so creatures of one kind share the same beat.
 */
#include "rules/sim/creatures.h"

#include <cmath>

#include "rules/world/tile_alphabet.h"
#include "state/tile_pos.h"

namespace tolvarin {
namespace {

// A creature takes one step unless the cell ahead blocks it; the grid's edge blocks
// like a wall, so a creature never walks off its map.
void StepUnlessBlocked(const Game& game, Creature& c, Direction dir) {
  const WorldPos to = StepPos3({c.X, c.Y, c.Map}, dir);
  const int x = static_cast<int>(to.X), y = static_cast<int>(to.Y), map = static_cast<int>(c.Map);
  // The bounds test comes first because the tile lookup below needs a real cell.
  if (!TileGrid::inside(x, y) || !TileGrid::validMap(map)) return;
  if (FirstIn(CreatureBlocking, game.Tiles, map, y, x)) return;
  c.X = to.X;
  c.Y = to.Y;
}

// Expects c.Dir to point at the player already; the two trackers then replace it with their own
// firing direction.
void Act(Game& game, Creature& c) {
  const TilePos& player = game.Player;
  const int32_t frame = game.FrameCount;
  switch (c.Kind) {
    case CreatureKind::Turret:
      if (frame % 150 == 28) ThrowWave(game, c);
      break;
    case CreatureKind::Stalker:
      if (frame % 30 == 3) {
        StepUnlessBlocked(game, c, c.Dir);
        // Nested in the step test, which works because 63 % 30 is 3: it steps on frames 3, 33, 63
        // and throws on 63, 363, from the cell it has just reached.
        if (frame % 300 == 63) ThrowWave(game, c);
      }
      break;
    case CreatureKind::Sentry:
      // Being near in either axis is enough, so a player two columns away draws fire from any row.
      if ((std::fabs(player.X - c.X) < 5 || std::fabs(player.Y - c.Y) < 5) && frame % 30 == 3)
        ThrowWave(game, c);
      break;
    case CreatureKind::RowTracker:
      // Steps on every call to line up with the player's row, then faces sideways so that its wave
      // flies along that row.
      if (player.Y > c.Y) StepUnlessBlocked(game, c, Direction::Down);
      if (player.Y < c.Y) StepUnlessBlocked(game, c, Direction::Up);
      c.Dir = player.X > c.X ? Direction::Right : Direction::Left;
      if (frame % 60 == 43 && player.Y == c.Y) ThrowWave(game, c);
      break;
    case CreatureKind::ColumnTracker:
      if (player.X > c.X) StepUnlessBlocked(game, c, Direction::Right);
      if (player.X < c.X) StepUnlessBlocked(game, c, Direction::Left);
      c.Dir = player.Y > c.Y ? Direction::Down : Direction::Up;
      if (frame % 60 == 43 && player.X == c.X) ThrowWave(game, c);
      break;
  }
}

}  // namespace

std::optional<Direction> ChaseDir(const Creature& creature, const TilePos& pos) {
  if (creature.X == pos.X && creature.Y == pos.Y) return std::nullopt;
  // From (10, 10) to (13, 12) the gaps are 3 and 2, giving Right; to (12, 12) they tie, giving
  // Down.
  if (std::fabs(creature.X - pos.X) > std::fabs(creature.Y - pos.Y))
    return creature.X > pos.X ? Direction::Left : Direction::Right;
  return creature.Y > pos.Y ? Direction::Up : Direction::Down;
}

WorldPos StepPos3(WorldPos pos, Direction dir) {
  const TilePos moved = StepPos({pos.X, pos.Y}, dir);
  pos.X = moved.X;
  pos.Y = moved.Y;
  return pos;
}

void ThrowWave(Game& game, const Creature& creature) {
  // Starts past the player's slots, so creature waves never use up the player's shots.
  for (int slot = kPlayerWaveSlots; slot < kWaveCount; ++slot) {
    Wave& w = game.Waves[slot];
    if (w.Active) continue;
    w.Active = true;
    w.Dir = creature.Dir;
    w.X = creature.X;
    w.Y = creature.Y;
    w.Map = creature.Map;
    w.Kind = creature.WaveKind;
    w.ByPlayer = false;
    return;
  }
}

bool MoveCreatures(Game& game, int16_t map) {
  bool touched = false;
  for (Creature& c : game.Creatures) {
    // Relies on the enum's order: kinds declared after ColumnTracker are skipped, contact
    // included.
    if (c.Map != map || !c.Alive || c.Kind > CreatureKind::ColumnTracker) continue;
    const std::optional<Direction> chase = ChaseDir(c, game.Player);
    // Contact is judged where the creature stood before it moves, so a creature that
    // walks onto the player only hurts at its next call.
    if (!chase) {
      c.Dir = Direction::Left;
      touched = true;
      continue;
    }
    c.Dir = *chase;
    Act(game, c);
  }
  return touched;
}

}  // namespace tolvarin
