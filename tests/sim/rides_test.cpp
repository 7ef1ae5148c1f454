#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "player/open_floor.h"
#include "rules/sim/rides_hazards.h"
#include "shell/main_loop.h"

namespace tolvarin {
namespace {

constexpr int kRideAKind = 0, kRideBKind = 1;

struct Rides : ::testing::Test {
  TilePos Ride(int kind, int32_t frame, int16_t map) const {
    return kind == kRideAKind ? RideAPos(game, frame, map) : RideBPos(game, frame, map);
  }
  HeadlessPlatform platform;
  Game game{platform};
};

// The sweeping rides: one coordinate fixed, the other a triangle wave on Step25.
TEST_F(Rides, SweepsOfEveryRow) {
  struct Row {
    int kind, map;
    bool sweepsX;  // otherwise the row sweeps
    int fixed, lo, hi;
  };
  const Row rows[] = {
      {kRideAKind, 0, true, 87, 55, 66},    {kRideAKind, 4, true, 39, 56, 64},
      {kRideAKind, 8, false, 62, 26, 36},   {kRideAKind, 19, false, 91, 71, 83},
      {kRideAKind, 32, true, 4, 95, 102},   {kRideAKind, 40, false, 54, 64, 72},
      {kRideAKind, 60, true, 15, 87, 95},   {kRideAKind, 71, false, 72, 73, 77},
      {kRideAKind, 78, true, 70, 93, 97},   {kRideAKind, 83, true, 17, 78, 110},
      {kRideAKind, 84, true, 32, 75, 93},   {kRideAKind, 85, true, 55, 48, 81},
      {kRideAKind, 91, false, 63, 41, 62},  {kRideAKind, 100, false, 14, 60, 72},
      {kRideBKind, 8, false, 25, 17, 20},   {kRideBKind, 19, true, 57, 94, 99},
      {kRideBKind, 99, false, 104, 57, 66}, {kRideBKind, 100, false, 24, 62, 70},
  };
  for (const Row& r : rows) {
    const int k = r.hi - r.lo;
    // (frame, value of the moving coordinate)
    const std::vector<std::pair<int, int>> checks = {
        {0, r.lo},
        {24, r.lo},
        {25, r.lo + 1},
        {25 * k - 1, r.hi - 1},
        {25 * k, r.hi},
        {25 * (k + 1), r.hi - 1},
        {25 * (2 * k - 1), r.lo + 1},
        {25 * 2 * k, r.lo},  // one period
        {25 * 2 * k * 1000 + 25 * k, r.hi},
    };
    for (const auto& [frame, v] : checks) {
      const TilePos p = Ride(r.kind, frame, static_cast<int16_t>(r.map));
      const TilePos want = r.sweepsX ? TilePos{float(v), float(r.fixed)} : TilePos{float(r.fixed), float(v)};
      EXPECT_TRUE(SamePos(p, want)) << (r.kind == kRideAKind ? "A" : "B") << " map " << r.map << " frame "
                                    << frame << ": (" << p.X << ", " << p.Y << ")";
    }
  }
}

TEST_F(Rides, MapZeroAtTheFramesOfTheWalkthrough) {
  for (int frame = 0; frame <= 24; ++frame) EXPECT_TRUE(SamePos(RideAPos(game, frame, 0), {55, 87})) << frame;
  EXPECT_TRUE(SamePos(RideAPos(game, 250, 0), {65, 87}));
  EXPECT_TRUE(SamePos(RideAPos(game, 275, 0), {66, 87}));
  EXPECT_TRUE(SamePos(RideAPos(game, 300, 0), {65, 87}));
  EXPECT_TRUE(SamePos(RideAPos(game, 525, 0), {56, 87}));
  EXPECT_TRUE(SamePos(RideBPos(game, 250, 0), {-1, -1}));
}

// The profile rides at each seam (the step before, at and after it), including the
// wrap of the period; the moving coordinate is given, the other is fixed.
TEST_F(Rides, ProfilesAtEverySeam) {
  struct Row {
    int kind, map;
    bool movesX;
    int fixed;
    std::vector<std::pair<int, int>> tValues;  // (t = Step5 step, value)
  };
  const std::vector<Row> rows = {
      {kRideAKind,
       20,
       false,
       14,
       {{23, 86},
        {24, 87},
        {25, 87},
        {74, 87},
        {75, 88},
        {76, 87},
        {98, 65},
        {99, 64},
        {100, 63},
        {149, 63},
        {150, 63},
        {151, 64}}},
      {kRideAKind,
       25,
       true,
       12,
       {{11, 70},
        {12, 71},
        {13, 71},
        {62, 71},
        {63, 72},
        {64, 71},
        {74, 61},
        {75, 60},
        {76, 59},
        {125, 59},
        {126, 59},
        {127, 60}}},
      {kRideAKind,
       33,
       false,
       94,
       {{0, 88},
        {39, 88},
        {40, 88},
        {41, 87},
        {58, 70},
        {59, 69},
        {60, 68},
        {61, 69},
        {78, 86},
        {79, 87},
        {80, 88},
        {119, 88},
        {120, 88}}},
      {kRideAKind,
       35,
       true,
       37,
       {{9, 70},
        {10, 71},
        {11, 72},
        {60, 72},
        {61, 72},
        {62, 71},
        {70, 63},
        {71, 62},
        {72, 61},
        {121, 61},
        {122, 61},
        {123, 62}}},
      {kRideAKind,
       69,
       true,
       34,
       {{6, 105},
        {7, 106},
        {8, 107},
        {57, 107},
        {58, 105},
        {59, 104},
        {64, 99},
        {65, 98},
        {66, 99},
        {115, 99},
        {116, 99},
        {117, 100}}},
      {kRideAKind,
       89,
       true,
       79,
       {{8, 64},
        {9, 65},
        {10, 66},
        {59, 66},
        {60, 66},
        {61, 65},
        {68, 58},
        {69, 57},
        {70, 56},
        {119, 56},
        {120, 56},
        {121, 57}}},
      {kRideBKind,
       20,
       false,
       90,
       {{5, 39},
        {6, 40},
        {7, 41},
        {56, 41},
        {57, 41},
        {58, 40},
        {62, 36},
        {63, 35},
        {64, 34},
        {113, 34},
        {114, 34},
        {115, 35}}},
      {kRideBKind,
       40,
       true,
       83,
       {{30, 111},
        {31, 112},
        {32, 113},
        {81, 113},
        {82, 113},
        {83, 112},
        {112, 83},
        {113, 82},
        {114, 81},
        {163, 81},
        {164, 81},
        {165, 82}}},
  };
  for (const Row& r : rows) {
    for (const auto& [t, v] : r.tValues) {
      const TilePos want = r.movesX ? TilePos{float(v), float(r.fixed)} : TilePos{float(r.fixed), float(v)};
      // Every frame of the Step5 step gives the same cell.
      for (int frame : {5 * t, 5 * t + 4}) {
        const TilePos p = Ride(r.kind, frame, static_cast<int16_t>(r.map));
        EXPECT_TRUE(SamePos(p, want)) << (r.kind == kRideAKind ? "A" : "B") << " map " << r.map << " t " << t
                                      << " frame " << frame << ": (" << p.X << ", " << p.Y << ")";
      }
    }
  }
}

TEST_F(Rides, MapsWithoutARideGiveNoPosition) {
  for (int16_t map : {1, 2, 50, 104, -1, 105, 1000})
    EXPECT_TRUE(SamePos(RideAPos(game, 100, map), {-1, -1})) << map;
  for (int16_t map : {0, 4, 25, 33, 104, -1}) EXPECT_TRUE(SamePos(RideBPos(game, 100, map), {-1, -1})) << map;
}

// Whatever the frame number, even one that has wrapped below zero, a ride stays on
// its map's grid.
TEST_F(Rides, StayOnTheGridForAnyFrame) {
  const int32_t frames[] = {0, 1, 7, 123456, INT32_MAX, INT32_MAX - 3, -1, -5, -25, -777, INT32_MIN};
  for (int kind : {kRideAKind, kRideBKind})
    for (int16_t map = 0; map < kMapCount; ++map)
      for (int32_t frame : frames) {
        const TilePos p = Ride(kind, frame, map);
        if (SamePos(p, {-1, -1})) continue;
        EXPECT_TRUE(p.X >= 0 && p.X < kCols && p.Y >= 0 && p.Y < kRows)
            << "map " << map << " frame " << frame << ": (" << p.X << ", " << p.Y << ")";
      }
}

TEST_F(Rides, RideAtPrefersRideB) {
  game.Player = {10, 20};
  game.RideA = {10, 20};
  game.RideB = {10, 20};
  EXPECT_EQ(RideAt(game), 2);
  game.RideB = {11, 20};
  EXPECT_EQ(RideAt(game), 1);
  game.RideA = {10, 21};
  EXPECT_EQ(RideAt(game), 0);
  game.RideB = {10, 20};
  EXPECT_EQ(RideAt(game), 2);
}

TEST(DirSignTest, QuarterTurnsToSteps) {
  const int want[] = {0, 1, 0, -1, 0, 1, 0, -1};
  for (int16_t n = 0; n < 8; ++n) EXPECT_EQ(DirSign(n), want[n]) << n;
  // A direction turns into a column step (d + 3) and a row step (d + 2).
  const int dx[] = {-1, 0, 1, 0}, dy[] = {0, -1, 0, 1};
  for (int16_t d = 0; d < 4; ++d) {
    EXPECT_EQ(DirSign(static_cast<int16_t>(d + 3)), dx[d]) << d;
    EXPECT_EQ(DirSign(static_cast<int16_t>(d + 2)), dy[d]) << d;
  }
}

// The main loop moves the rides after the frame counter and carries a player on
// board along, moving the view with them.
TEST(RideCarrying, MainLoopCarriesThePlayer) {
  testing::OpenFloorGame f;
  Game& game = f.game;
  game.CurMap = 0;
  game.Player = {55, 87};
  game.OnRideA = true;
  game.FrameCount = 20;
  std::vector<float> xs;
  while (game.FrameCount < 76) {
    RunTurn(game);
    xs.push_back(game.Player.X);
    ASSERT_TRUE(SamePos(game.Player, game.RideA)) << game.FrameCount;
    EXPECT_TRUE(SamePos(game.RideB, {-1, -1}));
  }
  // Frames 21..76: 55 up to frame 24, then a column every 25 frames.
  std::vector<float> want(4, 55);
  want.insert(want.end(), 25, 56);
  want.insert(want.end(), 25, 57);
  want.insert(want.end(), 2, 58);
  EXPECT_EQ(xs, want);
  EXPECT_EQ(game.Player.Y, 87);
  EXPECT_EQ(game.ViewY, 60);  // the view followed to the bottom of the map
  EXPECT_EQ(game.ViewX, 58 - 20);
}

// A step onto the ride puts the player on board; from then on the ride carries them.
TEST(RideCarrying, StepOnAndRideAlong) {
  testing::OpenFloorGame f;
  Game& game = f.game;
  game.CurMap = 0;
  game.Player = {54, 87};
  game.ViewX = 35;
  game.ViewY = 60;
  f.platform.holdKey(KeyCode(VirtualKey::Right), true);
  while (game.Player.X == 54 && game.FrameCount < 20) RunTurn(game);
  f.platform.holdKey(KeyCode(VirtualKey::Right), false);
  ASSERT_TRUE(SamePos(game.Player, {55, 87}));
  EXPECT_TRUE(game.OnRideA);
  while (game.FrameCount < 50) RunTurn(game);
  EXPECT_TRUE(SamePos(game.Player, {57, 87}));
  EXPECT_TRUE(game.OnRideA);
}

// Ride B carries along its own path in the same way.
TEST(RideCarrying, RideBCarriesOnItsOwnPath) {
  testing::OpenFloorGame f;
  Game& game = f.game;
  game.CurMap = 8;
  game.FrameCount = 0;
  game.Player = {25, 17};
  game.OnRideB = true;
  while (game.FrameCount < 75) RunTurn(game);
  EXPECT_TRUE(SamePos(game.Player, {25, 20}));  // Sweep(17, 20) at its top after three steps
  while (game.FrameCount < 100) RunTurn(game);
  EXPECT_TRUE(SamePos(game.Player, {25, 19}));
}

}  // namespace
}  // namespace tolvarin
