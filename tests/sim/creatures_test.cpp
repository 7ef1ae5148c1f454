#include "sim/creatures.h"

#include <gtest/gtest.h>

#include <string>

#include "player/open_floor.h"

namespace tolvarin {
namespace {

// Open floor on map 3, the player at (60, 45), no creature in play until a test puts one.
class CreaturesTest : public ::testing::Test {
 protected:
  CreaturesTest() {
    g.CurMap = 3;
    for (Creature& c : g.Creatures) c = Creature{0, 0, 104, 0, 0, false, 0};
  }

  Creature& put(int index, float x, float y, uint8_t kind, int32_t waveKind = 1) {
    Creature& c = g.Creatures[index];
    c = Creature{x, y, static_cast<float>(g.CurMap), 0, waveKind, true, kind};
    return c;
  }
  void cell(int x, int y, std::string_view text) { g.Tiles.set(g.CurMap, y, x, text); }
  int activeCreatureWaves() const {
    int n = 0;
    for (int s = 0; s < kWaveCount; ++s) n += g.Waves[s].Active;
    return n;
  }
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
    int32_t dir;
  };
  const Creature c{10, 10, 0, 0, 0, true, 0};
  for (const Case& k : {Case{{13, 12}, 2}, Case{{12, 13}, 3}, Case{{13, 13}, 3}, Case{{7, 10}, 0},
                        Case{{10, 10}, 4}, Case{{10, 2}, 1}, Case{{7, 7}, 1}, Case{{9, 10}, 0}}) {
    EXPECT_EQ(ChaseDir(c, k.to), k.dir) << k.to.X << "," << k.to.Y;
  }
}

TEST(StepPos3Test, MovesOneCellAndNeverChangesTheMap) {
  const WorldPos from{10, 20, 7};
  struct Case {
    int32_t dir;
    float x, y;
  };
  for (const Case& k : {Case{0, 9, 20}, Case{1, 10, 19}, Case{2, 11, 20}, Case{3, 10, 21}, Case{4, 10, 20},
                        Case{-1, 10, 20}}) {
    const WorldPos to = StepPos3(from, k.dir);
    EXPECT_EQ(to.X, k.x) << k.dir;
    EXPECT_EQ(to.Y, k.y) << k.dir;
    EXPECT_EQ(to.Map, 7) << k.dir;
  }
}

// One creature, one call: where it ends, which way it faces, whether it threw.
struct ActCase {
  const char* what;
  uint8_t kind;
  float x, y;         // the creature; the player is at (60, 45)
  const char* ahead;  // written into the cell the creature would step to, when not null
  float aheadX, aheadY;
  int32_t frame;
  float endX, endY;
  int32_t dir;
  bool threw;
};

TEST_F(CreaturesTest, EachKindMovesFacesAndThrowsOnItsOwnTimer) {
  const ActCase cases[] = {
      {"kind 0 throws at 28", 0, 50, 45, nullptr, 0, 0, 28, 50, 45, 2, true},
      {"kind 0 throws at 178", 0, 50, 45, nullptr, 0, 0, 178, 50, 45, 2, true},
      {"kind 0 between throws", 0, 50, 45, nullptr, 0, 0, 33, 50, 45, 2, false},
      {"kind 0 faces up the longer axis", 0, 58, 50, nullptr, 0, 0, 33, 58, 50, 1, false},
      {"kind 1 steps at mod 30 = 3", 1, 50, 45, nullptr, 0, 0, 3, 51, 45, 2, false},
      {"kind 1 steps and throws at 63", 1, 50, 45, nullptr, 0, 0, 63, 51, 45, 2, true},
      {"kind 1 waits off its step frames", 1, 50, 45, nullptr, 0, 0, 8, 50, 45, 2, false},
      {"kind 1 blocked by water", 1, 50, 45, "2", 51, 45, 3, 50, 45, 2, false},
      {"kind 1 blocked by sunken tile", 1, 50, 45, "2A", 51, 45, 3, 50, 45, 2, false},
      {"kind 1 blocked by a hole", 1, 60, 40, ";", 60, 41, 3, 60, 40, 3, false},
      {"kind 1 passes a top-walled cell", 1, 60, 50, "A", 60, 49, 3, 60, 49, 1, false},
      {"kind 2 player 4 columns away", 2, 56, 5, nullptr, 0, 0, 3, 56, 5, 3, true},
      {"kind 2 player 4 rows away", 2, 5, 49, nullptr, 0, 0, 33, 5, 49, 2, true},
      {"kind 2 player 5 and 5 away", 2, 55, 40, nullptr, 0, 0, 3, 55, 40, 3, false},
      {"kind 2 off its frames", 2, 56, 45, nullptr, 0, 0, 8, 56, 45, 2, false},
      {"kind 3 in the player's row", 3, 70, 45, nullptr, 0, 0, 43, 70, 45, 0, true},
      {"kind 3 in the row off its frame", 3, 70, 45, nullptr, 0, 0, 48, 70, 45, 0, false},
      {"kind 3 steps down every call", 3, 50, 30, nullptr, 0, 0, 8, 50, 31, 2, false},
      {"kind 3 steps up", 3, 70, 60, nullptr, 0, 0, 8, 70, 59, 0, false},
      {"kind 3 steps into the row, then throws", 3, 50, 44, nullptr, 0, 0, 43, 50, 45, 2, true},
      {"kind 3 blocked below", 3, 50, 30, "#", 50, 31, 8, 50, 30, 2, false},
      {"kind 3 in the player's column faces left", 3, 60, 30, nullptr, 0, 0, 8, 60, 31, 0, false},
      {"kind 4 in the player's column", 4, 60, 30, nullptr, 0, 0, 43, 60, 30, 3, true},
      {"kind 4 steps left and faces up", 4, 70, 60, nullptr, 0, 0, 8, 69, 60, 1, false},
      {"kind 4 blocked by a sign", 4, 50, 30, "?hello", 51, 30, 8, 50, 30, 3, false},
      {"kind 5 is inert", 5, 50, 45, nullptr, 0, 0, 28, 50, 45, 0, false},
  };
  for (const ActCase& k : cases) {
    SCOPED_TRACE(k.what);
    testing::OpenFloorGame fresh;
    Game& game = fresh.game;
    game.CurMap = 3;
    for (Creature& c : game.Creatures) c = Creature{0, 0, 104, 0, 0, false, 0};
    game.Creatures[0] = Creature{k.x, k.y, 3, 0, 1, true, k.kind};
    if (k.ahead) game.Tiles.set(3, static_cast<int>(k.aheadY), static_cast<int>(k.aheadX), k.ahead);
    game.FrameCount = k.frame;
    EXPECT_FALSE(MoveCreatures(game, 3));
    const Creature& c = game.Creatures[0];
    EXPECT_EQ(c.X, k.endX);
    EXPECT_EQ(c.Y, k.endY);
    EXPECT_EQ(c.Dir, k.dir);
    EXPECT_EQ(game.Waves[3].Active, k.threw);
    if (k.threw) {
      EXPECT_EQ(game.Waves[3].Dir, k.dir) << "the wave flies the way the creature faces";
    }
  }
}

TEST_F(CreaturesTest, AThrownWaveStartsOnTheCreatureWithItsKind) {
  put(0, 50, 45, 0, 3);
  move(28);
  const Wave& w = g.Waves[3];
  EXPECT_TRUE(w.Active);
  EXPECT_EQ(w.X, 50);
  EXPECT_EQ(w.Y, 45);
  EXPECT_EQ(w.Map, 3);
  EXPECT_EQ(w.Dir, 2);
  EXPECT_EQ(w.Kind, 3);
  EXPECT_FALSE(w.ByPlayer);
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(g.Waves[s].Active) << "player slot " << s;
}

TEST_F(CreaturesTest, TwoThrowersTakeTheFirstTwoFreeCreatureSlots) {
  g.Waves[3].Active = true;
  g.Waves[3].Kind = 0;
  put(0, 50, 45, 0, 1);
  put(1, 70, 45, 0, 2);
  move(178);
  EXPECT_EQ(g.Waves[3].Kind, 0) << "a busy slot is left alone";
  EXPECT_TRUE(g.Waves[4].Active);
  EXPECT_EQ(g.Waves[4].X, 50);
  EXPECT_EQ(g.Waves[4].Kind, 1);
  EXPECT_TRUE(g.Waves[5].Active);
  EXPECT_EQ(g.Waves[5].X, 70);
  EXPECT_EQ(g.Waves[5].Kind, 2);
  EXPECT_EQ(activeCreatureWaves(), 3);
}

TEST_F(CreaturesTest, WithEveryCreatureSlotBusyNothingIsThrown) {
  for (int s = 3; s < kWaveCount; ++s) g.Waves[s] = Wave{1, 1, 3, 0, false, 0, true};
  put(0, 50, 45, 0);
  move(28);
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(g.Waves[s].Active) << "player slot " << s;
  for (int s = 3; s < kWaveCount; ++s) EXPECT_EQ(g.Waves[s].X, 1) << "slot " << s;
}

TEST_F(CreaturesTest, ACreatureOnThePlayersCellTouchesAndTheOthersStillAct) {
  Creature& onPlayer = put(0, 60, 45, 0);
  onPlayer.Dir = 3;
  put(1, 50, 45, 0);
  EXPECT_TRUE(move(28));
  EXPECT_EQ(onPlayer.X, 60);
  EXPECT_EQ(onPlayer.Y, 45);
  EXPECT_EQ(onPlayer.Dir, 0);
  EXPECT_EQ(g.Waves[3].X, 50) << "only the other creature threw";
  EXPECT_EQ(activeCreatureWaves(), 1);
}

TEST_F(CreaturesTest, AStepOntoThePlayerTouchesAtTheNextCall) {
  put(0, 59, 45, 1);
  EXPECT_FALSE(move(3));
  EXPECT_EQ(g.Creatures[0].X, 60);
  EXPECT_TRUE(move(8));
}

TEST_F(CreaturesTest, DeadCreaturesAndThoseOfOtherMapsAreLeftAlone) {
  Creature& dead = put(0, 60, 45, 1);
  dead.Alive = false;
  Creature& away = put(1, 60, 45, 4);
  away.Map = 4;
  away.Dir = 2;
  EXPECT_FALSE(move(28));
  EXPECT_EQ(dead.Dir, 0);
  EXPECT_EQ(away.Dir, 2);
  EXPECT_EQ(activeCreatureWaves(), 0);
}

// While the player crosses a map edge their position may lie past it; a creature
// chasing them still stays on its map.
TEST_F(CreaturesTest, ACreatureNeverStepsOffTheGrid) {
  struct Case {
    uint8_t kind;
    float x, y;
    TilePos player;
  };
  for (const Case& k : {Case{4, 0, 45, {-1, 45}}, Case{4, 119, 45, {120, 45}}, Case{3, 30, 0, {30, -1}},
                        Case{3, 30, 89, {30, 90}}, Case{1, 0, 45, {-1, 45}}, Case{1, 30, 89, {30, 90}}}) {
    testing::OpenFloorGame fresh;
    fresh.game.CurMap = 3;
    for (Creature& c : fresh.game.Creatures) c = Creature{0, 0, 104, 0, 0, false, 0};
    fresh.game.Creatures[0] = Creature{k.x, k.y, 3, 0, 1, true, k.kind};
    fresh.game.Player = k.player;
    fresh.game.FrameCount = 3;
    MoveCreatures(fresh.game, 3);
    EXPECT_EQ(fresh.game.Creatures[0].X, k.x) << int(k.kind) << " at " << k.x << "," << k.y;
    EXPECT_EQ(fresh.game.Creatures[0].Y, k.y) << int(k.kind) << " at " << k.x << "," << k.y;
  }
}

}  // namespace
}  // namespace tolvarin
