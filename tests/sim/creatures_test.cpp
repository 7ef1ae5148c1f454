/*
 * Checks how creatures chase, throw and touch the player. MoveCreatures goes through the creatures
 * that are alive and on the given map, first testing whether one shares the player's cell, then
 * letting the others turn, step and throw as their kind and the frame number allow. It returns
 * true when the player was touched. A throw takes the first free wave slot from 3 up, as slots 0
 * to 2 belong to the player. ChaseDir and StepPos3 supply the direction and the single step, and
 * are checked on their own first.
 */
#include "rules/sim/creatures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "player/open_floor.h"

namespace tolvarin {
namespace {

constexpr Direction kLeft = Direction::Left, kUp = Direction::Up, kRight = Direction::Right,
                    kDown = Direction::Down;
constexpr WaveKind kExtinguisher = WaveKind::Extinguisher, kShockWave = WaveKind::ShockWave,
                   kNapalm = WaveKind::Napalm, kFreezeBeam = WaveKind::FreezeBeam;
constexpr CreatureKind kTurret = CreatureKind::Turret, kStalker = CreatureKind::Stalker,
                       kSentry = CreatureKind::Sentry, kRowTracker = CreatureKind::RowTracker,
                       kColumnTracker = CreatureKind::ColumnTracker;
constexpr CreatureKind kInert = static_cast<CreatureKind>(5);  // no behaviour has this number

// Open floor on map 3, the player at (60, 45), no creature in play until a test puts one.
class CreaturesTest : public ::testing::Test {
 protected:
  // Parks the whole array: dead, and on map 104, away from the map under test. What the open floor
  // came with can then neither touch the player nor take a wave slot.
  CreaturesTest() {
    g.CurMap = 3;
    for (Creature& c : g.Creatures)
      c = Creature{0, 0, 104, Direction::Left, WaveKind::Extinguisher, false, CreatureKind::Turret};
  }

  // Overwrites the slot with a living creature on the current map, facing left. The returned
  // reference points into the array, so a test can adjust the creature and later read what a move
  // did to it.
  Creature& put(int index, float x, float y, CreatureKind kind, WaveKind waveKind = kShockWave) {
    Creature& c = g.Creatures[index];
    c = Creature{x, y, static_cast<float>(g.CurMap), Direction::Left, waveKind, true, kind};
    return c;
  }
  void cell(int x, int y, std::string_view text) { g.Tiles.set(g.CurMap, y, x, text); }
  // Counts over the whole array, slots 0 to 2 included, so a throw that went into a player's slot
  // would change the number too. Active adds 0 or 1.
  int activeCreatureWaves() const {
    int n = 0;
    for (int s = 0; s < kWaveCount; ++s) n += g.Waves[s].Active;
    return n;
  }
  // The frame number decides who steps and who throws, so each call sets it outright. The result
  // is whether a creature touched the player.
  bool move(int32_t frame) {
    g.FrameCount = frame;
    return MoveCreatures(g, g.CurMap);
  }

  testing::OpenFloorGame t;
  Game& g = t.game;
};

TEST(ChaseDirTest, FollowsTheLongerAxisAndATieGoesVertical) {
  struct Case {
    TilePos to;
    std::optional<Direction> dir;  // nothing: the same cell
  };
  const Creature c{10, 10, 0, kLeft, kExtinguisher, true, kTurret};
  // From (10, 10), the target (13, 12) is 3 across and 2 down, so the way is right; (12, 13) turns
  // that round and gives down. At (13, 13) and (7, 7) both distances are 3 and the vertical one
  // wins.
  for (const Case& k :
       {Case{{13, 12}, kRight}, Case{{12, 13}, kDown}, Case{{13, 13}, kDown}, Case{{7, 10}, kLeft},
        Case{{10, 10}, std::nullopt}, Case{{10, 2}, kUp}, Case{{7, 7}, kUp}, Case{{9, 10}, kLeft}}) {
    EXPECT_EQ(ChaseDir(c, k.to), k.dir) << k.to.X << "," << k.to.Y;
  }
}

TEST(StepPos3Test, MovesOneCellAndNeverChangesTheMap) {
  const WorldPos from{10, 20, 7};
  struct Case {
    Direction dir;
    float x, y;
  };
  // Up lowers Y and down raises it. The map is carried over unchanged, here 7.
  for (const Case& k : {Case{kLeft, 9, 20}, Case{kUp, 10, 19}, Case{kRight, 11, 20}, Case{kDown, 10, 21}}) {
    const WorldPos to = StepPos3(from, k.dir);
    EXPECT_EQ(to.X, k.x) << static_cast<int>(k.dir);
    EXPECT_EQ(to.Y, k.y) << static_cast<int>(k.dir);
    EXPECT_EQ(to.Map, 7) << static_cast<int>(k.dir);
  }
}

// One creature, one call: where it ends, which way it faces, whether it threw.
struct ActCase {
  const char* what;
  CreatureKind kind;
  float x, y;         // the creature; the player is at (60, 45)
  const char* ahead;  // written into the cell the creature would step to, when not null
  float aheadX, aheadY;
  int32_t frame;
  float endX, endY;
  Direction dir;
  bool threw;
};

TEST_F(CreaturesTest, EachKindMovesFacesAndThrowsOnItsOwnTimer) {
  // Frames are picked for each kind's timer. Turrets throw at 28 and again 150 later. Stalkers
  // step when the frame is 3 modulo 30, so at 3 and 63, but of those two throw only at 63. A
  // sentry stands still and throws when the player is within 4 columns or rows, even far off on
  // the other axis. Trackers step on every call until they are in line, then throw at 43. Where a
  // cell is blocked, the creature keeps its place but still turns.
  const ActCase cases[] = {
      {"turret throws at 28", kTurret, 50, 45, nullptr, 0, 0, 28, 50, 45, kRight, true},
      {"turret throws at 178", kTurret, 50, 45, nullptr, 0, 0, 178, 50, 45, kRight, true},
      {"turret between throws", kTurret, 50, 45, nullptr, 0, 0, 33, 50, 45, kRight, false},
      {"turret faces up the longer axis", kTurret, 58, 50, nullptr, 0, 0, 33, 58, 50, kUp, false},
      {"stalker steps at mod 30 = 3", kStalker, 50, 45, nullptr, 0, 0, 3, 51, 45, kRight, false},
      {"stalker steps and throws at 63", kStalker, 50, 45, nullptr, 0, 0, 63, 51, 45, kRight, true},
      {"stalker waits off its step frames", kStalker, 50, 45, nullptr, 0, 0, 8, 50, 45, kRight, false},
      {"stalker blocked by water", kStalker, 50, 45, "2", 51, 45, 3, 50, 45, kRight, false},
      {"stalker blocked by sunken tile", kStalker, 50, 45, "2A", 51, 45, 3, 50, 45, kRight, false},
      {"stalker blocked by a hole", kStalker, 60, 40, ";", 60, 41, 3, 60, 40, kDown, false},
      {"stalker passes a top-walled cell", kStalker, 60, 50, "A", 60, 49, 3, 60, 49, kUp, false},
      {"sentry player 4 columns away", kSentry, 56, 5, nullptr, 0, 0, 3, 56, 5, kDown, true},
      {"sentry player 4 rows away", kSentry, 5, 49, nullptr, 0, 0, 33, 5, 49, kRight, true},
      {"sentry player 5 and 5 away", kSentry, 55, 40, nullptr, 0, 0, 3, 55, 40, kDown, false},
      {"sentry off its frames", kSentry, 56, 45, nullptr, 0, 0, 8, 56, 45, kRight, false},
      {"row tracker in the player's row", kRowTracker, 70, 45, nullptr, 0, 0, 43, 70, 45, kLeft, true},
      {"row tracker in the row off its frame", kRowTracker, 70, 45, nullptr, 0, 0, 48, 70, 45, kLeft, false},
      {"row tracker steps down every call", kRowTracker, 50, 30, nullptr, 0, 0, 8, 50, 31, kRight, false},
      {"row tracker steps up", kRowTracker, 70, 60, nullptr, 0, 0, 8, 70, 59, kLeft, false},
      {"row tracker steps into the row, then throws", kRowTracker, 50, 44, nullptr, 0, 0, 43, 50, 45, kRight,
       true},
      {"row tracker blocked below", kRowTracker, 50, 30, "#", 50, 31, 8, 50, 30, kRight, false},
      {"row tracker in the player's column faces left", kRowTracker, 60, 30, nullptr, 0, 0, 8, 60, 31, kLeft,
       false},
      {"column tracker in the player's column", kColumnTracker, 60, 30, nullptr, 0, 0, 43, 60, 30, kDown,
       true},
      {"column tracker steps left and faces up", kColumnTracker, 70, 60, nullptr, 0, 0, 8, 69, 60, kUp,
       false},
      {"column tracker blocked by a sign", kColumnTracker, 50, 30, "?hello", 51, 30, 8, 50, 30, kDown, false},
      {"kind 5 is inert", kInert, 50, 45, nullptr, 0, 0, 28, 50, 45, kLeft, false},
  };
  for (const ActCase& k : cases) {
    SCOPED_TRACE(k.what);
    // A new game for each case, as a wave still flying or a tile left from the last one would
    // change the result.
    testing::OpenFloorGame fresh;
    Game& game = fresh.game;
    game.CurMap = 3;
    for (Creature& c : game.Creatures)
      c = Creature{0, 0, 104, Direction::Left, WaveKind::Extinguisher, false, CreatureKind::Turret};
    game.Creatures[0] = Creature{k.x, k.y, 3, Direction::Left, WaveKind::ShockWave, true, k.kind};
    // The tile store takes the row before the column, so Y goes first. A null text leaves the
    // floor open.
    if (k.ahead) game.Tiles.set(3, static_cast<int>(k.aheadY), static_cast<int>(k.aheadX), k.ahead);
    game.FrameCount = k.frame;
    // No case starts on the player's cell, so none may report a touch.
    EXPECT_FALSE(MoveCreatures(game, 3));
    const Creature& c = game.Creatures[0];
    EXPECT_EQ(c.X, k.endX);
    EXPECT_EQ(c.Y, k.endY);
    EXPECT_EQ(c.Dir, k.dir);
    // Slot 3 is the first one open to creatures, and a lone thrower in a fresh game must land
    // there.
    EXPECT_EQ(game.Waves[3].Active, k.threw);
    if (k.threw) {
      EXPECT_EQ(game.Waves[3].Dir, k.dir) << "the wave flies the way the creature faces";
    }
  }
}

TEST_F(CreaturesTest, AThrownWaveStartsOnTheCreatureWithItsKind) {
  // A kind other than the default of put(), so the check on w.Kind shows that it was taken from
  // the creature.
  put(0, 50, 45, kTurret, kFreezeBeam);
  move(28);
  const Wave& w = g.Waves[3];
  EXPECT_TRUE(w.Active);
  EXPECT_EQ(w.X, 50);
  EXPECT_EQ(w.Y, 45);
  EXPECT_EQ(w.Map, 3);
  EXPECT_EQ(w.Dir, Direction::Right);
  EXPECT_EQ(w.Kind, kFreezeBeam);
  EXPECT_FALSE(w.ByPlayer);
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(g.Waves[s].Active) << "player slot " << s;
}

TEST_F(CreaturesTest, TwoThrowersTakeTheFirstTwoFreeCreatureSlots) {
  g.Waves[3].Active = true;
  g.Waves[3].Kind = kExtinguisher;
  put(0, 50, 45, kTurret, kShockWave);
  put(1, 70, 45, kTurret, kNapalm);
  // Both turrets throw on this frame. Slot 3 is taken, so creature 0 gets slot 4 and creature 1,
  // coming later in the array, gets slot 5.
  move(178);
  EXPECT_EQ(g.Waves[3].Kind, kExtinguisher) << "a busy slot is left alone";
  EXPECT_TRUE(g.Waves[4].Active);
  EXPECT_EQ(g.Waves[4].X, 50);
  EXPECT_EQ(g.Waves[4].Kind, kShockWave);
  EXPECT_TRUE(g.Waves[5].Active);
  EXPECT_EQ(g.Waves[5].X, 70);
  EXPECT_EQ(g.Waves[5].Kind, kNapalm);
  // The wave that was already flying plus the two new ones.
  EXPECT_EQ(activeCreatureWaves(), 3);
}

TEST_F(CreaturesTest, WithEveryCreatureSlotBusyNothingIsThrown) {
  // All the waves stand at X 1. A throw from the turret at X 50 would overwrite one, so finding 1
  // in each slot afterwards shows that none was reused.
  for (int s = 3; s < kWaveCount; ++s)
    g.Waves[s] = Wave{1, 1, 3, Direction::Left, false, WaveKind::Extinguisher, true};
  put(0, 50, 45, kTurret);
  move(28);
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(g.Waves[s].Active) << "player slot " << s;
  for (int s = 3; s < kWaveCount; ++s) EXPECT_EQ(g.Waves[s].X, 1) << "slot " << s;
}

TEST_F(CreaturesTest, ACreatureOnThePlayersCellTouchesAndTheOthersStillAct) {
  Creature& onPlayer = put(0, 60, 45, kTurret);
  // Set away from Left so the change can be seen: on the player's cell there is no direction to
  // chase, and the creature ends up facing left.
  onPlayer.Dir = Direction::Down;
  put(1, 50, 45, kTurret);
  // Frame 28 makes turrets throw. The touching one does not, yet the touch does not stop the loop:
  // the second still throws, from X 50.
  EXPECT_TRUE(move(28));
  EXPECT_EQ(onPlayer.X, 60);
  EXPECT_EQ(onPlayer.Y, 45);
  EXPECT_EQ(onPlayer.Dir, Direction::Left);
  EXPECT_EQ(g.Waves[3].X, 50) << "only the other creature threw";
  EXPECT_EQ(activeCreatureWaves(), 1);
}

TEST_F(CreaturesTest, AStepOntoThePlayerTouchesAtTheNextCall) {
  put(0, 59, 45, kStalker);
  // The touch is tested before the step. The stalker goes from 59 to 60 in this call and is
  // reported in the next, though frame 8 is not one of its step frames.
  EXPECT_FALSE(move(3));
  EXPECT_EQ(g.Creatures[0].X, 60);
  EXPECT_TRUE(move(8));
}

TEST_F(CreaturesTest, DeadCreaturesAndThoseOfOtherMapsAreLeftAlone) {
  // Both stand on the player's cell, so either would make the call return true if it were not
  // skipped.
  Creature& dead = put(0, 60, 45, kStalker);
  dead.Alive = false;
  Creature& away = put(1, 60, 45, kColumnTracker);
  away.Map = 4;
  // A creature that acted on this cell would turn left, so staying Right proves it was passed
  // over.
  away.Dir = Direction::Right;
  EXPECT_FALSE(move(28));
  EXPECT_EQ(dead.Dir, Direction::Left);
  EXPECT_EQ(away.Dir, Direction::Right);
  EXPECT_EQ(activeCreatureWaves(), 0);
}

// While the player crosses a map edge their position may lie past it; a creature
// chasing them still stays on its map.
TEST_F(CreaturesTest, ACreatureNeverStepsOffTheGrid) {
  struct Case {
    CreatureKind kind;
    float x, y;
    TilePos player;
  };
  // The grid runs from 0 to 119 across and 0 to 89 down. Each player position is one cell past an
  // edge, straight ahead of a creature at that edge, so the next chase step would leave the grid.
  for (const Case& k : {Case{kColumnTracker, 0, 45, {-1, 45}}, Case{kColumnTracker, 119, 45, {120, 45}},
                        Case{kRowTracker, 30, 0, {30, -1}}, Case{kRowTracker, 30, 89, {30, 90}},
                        Case{kStalker, 0, 45, {-1, 45}}, Case{kStalker, 30, 89, {30, 90}}}) {
    testing::OpenFloorGame fresh;
    fresh.game.CurMap = 3;
    for (Creature& c : fresh.game.Creatures)
      c = Creature{0, 0, 104, Direction::Left, WaveKind::Extinguisher, false, CreatureKind::Turret};
    fresh.game.Creatures[0] = Creature{k.x, k.y, 3, Direction::Left, WaveKind::ShockWave, true, k.kind};
    fresh.game.Player = k.player;
    // A step frame for stalkers, while trackers step on any frame. Without it the stalker cases
    // would pass just by standing still.
    fresh.game.FrameCount = 3;
    MoveCreatures(fresh.game, 3);
    EXPECT_EQ(fresh.game.Creatures[0].X, k.x) << static_cast<int>(k.kind) << " at " << k.x << "," << k.y;
    EXPECT_EQ(fresh.game.Creatures[0].Y, k.y) << static_cast<int>(k.kind) << " at " << k.x << "," << k.y;
  }
}

}  // namespace
}  // namespace tolvarin
