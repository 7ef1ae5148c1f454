#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "display/display_fixture.h"
#include "display/viewport.h"
#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/sim/rides_hazards.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "state/game_over.h"
#include "support/fixture_world.h"

namespace tolvarin {
namespace {

constexpr TilePos N{-1, -1};

using Slots = std::array<TilePos, kHazardCount>;

std::string Show(const Slots& s) {
  std::ostringstream out;
  for (const TilePos& p : s) out << "(" << p.X << "," << p.Y << ") ";
  return out.str();
}

struct Hazards : ::testing::Test {
  Hazards() {
    game.Player = {0, 0};  // no triggered hazard rests in column 0
  }
  Slots At(int16_t map, int32_t frame) {
    game.CurMap = map;
    game.FrameCount = frame;
    MoveHazards(game);
    return game.Hazards;
  }
  HeadlessPlatform platform;
  Game game{platform};
};

bool Same(const Slots& a, const Slots& b) {
  for (int i = 0; i < kHazardCount; ++i)
    if (!SamePos(a[i], b[i])) return false;
  return true;
}

// Every row of the moving hazards at a few frames; slots a map does not name stay
// empty, and the triggered hazards (idle here) wait on their rest cells.
TEST_F(Hazards, EveryMapAtChosenFrames) {
  struct Case {
    int map, frame;
    Slots want;
  };
  const Case cases[] = {
      {11, 0, {{{66, 14}, {72, 14}, {75, 14}, N, N}}},
      {11, 139, {{{66, 20}, {72, 20}, {75, 20}, N, N}}},
      {11, 140, {{{66, 21}, {72, 21}, {75, 21}, N, N}}},
      {11, 260, {{{66, 15}, {72, 15}, {75, 15}, N, N}}},
      {25, 0, {{{55, 29}, {72, 37}, {15, 10}, {19, 14}, N}}},
      {25, 80, {{{55, 33}, {76, 37}, {15, 14}, {19, 18}, N}}},
      {25, 140, {{{55, 36}, {76, 40}, {15, 17}, {19, 19}, N}}},
      {25, 220, {{{55, 40}, {72, 40}, {15, 19}, {19, 15}, N}}},
      {25, 260, {{{55, 42}, {72, 38}, {15, 17}, {19, 13}, N}}},
      {25, 280, {{{55, 43}, {72, 37}, {15, 16}, {19, 12}, N}}},
      {28, 0, {{{39, 39}, N, N, N, N}}},
      {28, 260, {{{52, 39}, N, N, N, N}}},
      {28, 280, {{{51, 39}, N, N, N, N}}},
      {29, 500, {{{94, 10}, N, N, N, N}}},
      {31, 200, {{{40, 68}, {106, 76}, N, N, N}}},
      {31, 280, {{{40, 72}, {106, 72}, N, N, N}}},
      {32, 240, {{{89, 25}, {55, 35}, N, N, N}}},
      {32, 260, {{{89, 25}, {55, 34}, N, N, N}}},
      {33, 0, {{{18, 28}, {94, 53}, {51, 53}, {73, 5}, N}}},
      {33, 1, {{{18, 28}, {94, 53}, {51, 53}, {73, 5}, N}}},
      {33, 152, {{{94, 28}, {18, 53}, {67, 5}, {57, 53}, N}}},
      {33, 202, {{{94, 53}, {18, 28}, {51, 14}, {73, 44}, N}}},
      {34, 500, {{{98, 34}, N, N, N, N}}},
      {37, 35, {{{33, 41}, {46, 51}, N, N, N}}},
      {37, 150, {{{33, 36}, {46, 74}, N, N, N}}},
      {46, 100, {{{81, 32}, {90, 32}, {94, 32}, {96, 32}, N}}},
      {46, 180, {{{81, 28}, {90, 28}, {94, 28}, {96, 28}, N}}},
      {59, 55, {{{50, 20}, N, N, N, N}}},
      {59, 60, {{{49, 20}, N, N, N, N}}},
      {71, 180, {{{90, 61}, {104, 90}, N, N, N}}},
      {71, 240, {{{120, 61}, {104, 60}, N, N, N}}},
      {72, 2, {{{1, 61}, {40, 1}, N, N, N}}},
      {73, 238, {{{119, 15}, {119, 50}, {104, 61}, N, N}}},
      {74, 400, {{{40, 15}, {40, 50}, {40, 20}, N, N}}},
      {75, 600, {{{60, 22}, {104, 60}, {45, 44}, N, N}}},
      {76, 300, {{{90, 22}, {40, 30}, N, N, N}}},
      {78, 240, {{{93, 42}, N, N, N, N}}},
      {79, 500, {{{69, 39}, N, N, N, N}}},
      {81, 135, {{{67, 36}, {80, 32}, N, N, N}}},
      {81, 140, {{{67, 36}, {80, 31}, N, N, N}}},
      {82, 60, {{{91, 56}, N, N, N, N}}},
      {84, 190, {{{106, 18}, N, N, N, N}}},
      {84, 380, {{{68, 18}, N, N, N, N}}},
      {86, 210, {{{93, 30}, N, N, N, N}}},
      {95, 80, {{{26, 74}, N, N, N, N}}},
      {0, 100, {{N, N, N, N, N}}},
      {12, 100, {{N, N, N, N, N}}},
      {104, 100, {{N, N, N, N, N}}},
  };
  for (const Case& c : cases) {
    const Slots got = At(static_cast<int16_t>(c.map), c.frame);
    EXPECT_TRUE(Same(got, c.want)) << "map " << c.map << " frame " << c.frame << ": " << Show(got);
  }
}

// Map 85 wobbles up and down, map 100 left and right (slot 1 ten columns on).
TEST_F(Hazards, Wobbles) {
  const int offsets[] = {0, 1, 0, -1, 0, 1};
  for (int s = 0; s < 6; ++s) {
    for (int frame : {5 * s, 5 * s + 4, 5 * (s + 400)}) {
      EXPECT_TRUE(Same(At(85, frame), {{{62, float(55 + offsets[s])}, N, N, N, N}})) << frame;
      EXPECT_TRUE(
          Same(At(100, frame), {{{float(14 + offsets[s]), 66}, {float(24 + offsets[s]), 66}, N, N, N}}))
          << frame;
    }
  }
}

// A loop round the border of a rectangle: each step one cell on, every border cell
// once per period, in the given turning sense.
void ExpectLoop(Hazards& h, int16_t map, int slot, int framesPerStep, int period, int left, int top,
                int right, int bottom, bool clockwise, const char* what) {
  std::set<std::pair<int, int>> seen;
  TilePos prev = h.At(map, -framesPerStep + framesPerStep * period)[slot];
  int turn = 0;  // sum of cross products: its sign tells the sense
  TilePos prevStep{0, 0};
  for (int s = 0; s < period; ++s) {
    const TilePos p = h.At(map, s * framesPerStep)[slot];
    const int x = int(p.X), y = int(p.Y);
    EXPECT_TRUE((x == left || x == right || y == top || y == bottom) && x >= left && x <= right && y >= top &&
                y <= bottom)
        << what << " step " << s << " off the border: " << x << "," << y;
    const TilePos step{p.X - prev.X, p.Y - prev.Y};
    EXPECT_EQ(std::abs(step.X) + std::abs(step.Y), 1) << what << " step " << s;
    turn += int(prevStep.X * step.Y - prevStep.Y * step.X);
    prevStep = step;
    seen.insert({x, y});
    prev = p;
  }
  const int border = 2 * (right - left) + 2 * (bottom - top);
  EXPECT_EQ(int(seen.size()), border) << what;
  EXPECT_EQ(period, border) << what;
  // With rows growing downwards, clockwise on screen turns positive.
  EXPECT_EQ(turn > 0, clockwise) << what << " turned " << turn;
}

TEST_F(Hazards, CircuitsRunRoundTheirRectangles) {
  ExpectLoop(*this, 25, 1, 20, 14, 72, 37, 76, 40, true, "map 25 slot 1");
  ExpectLoop(*this, 33, 0, 2, 202, 18, 28, 94, 53, true, "map 33 slot 0");
  ExpectLoop(*this, 33, 1, 2, 202, 18, 28, 94, 53, true, "map 33 slot 1");
  ExpectLoop(*this, 33, 2, 2, 140, 51, 5, 73, 53, false, "map 33 slot 2");
  ExpectLoop(*this, 33, 3, 2, 140, 51, 5, 73, 53, false, "map 33 slot 3");
}

// Slots 1 and 3 of map 33 are the point mirrors of slots 0 and 2, on the far side
// of the same loop.
TEST_F(Hazards, MirrorsStandOpposite) {
  for (int frame = 0; frame < 2 * 202 * 140; frame += 37) {
    const Slots s = At(33, frame);
    EXPECT_EQ(s[0].X + s[1].X, 112) << frame;
    EXPECT_EQ(s[0].Y + s[1].Y, 81) << frame;
    EXPECT_EQ(s[2].X + s[3].X, 124) << frame;
    EXPECT_EQ(s[2].Y + s[3].Y, 58) << frame;
  }
}

// The full-width and full-height sweeps reach one past the last column and row for a
// single step; there they meet no player.
TEST_F(Hazards, SweepsPastTheLastColumnAndRow) {
  for (int map = 71; map <= 76; ++map) {
    const Slots x = At(static_cast<int16_t>(map), 2 * 120);
    EXPECT_EQ(x[0].X, 120) << map;
    const Slots before = At(static_cast<int16_t>(map), 2 * 119 + 1);
    EXPECT_EQ(before[0].X, 119) << map;
    const Slots after = At(static_cast<int16_t>(map), 2 * 121);
    EXPECT_EQ(after[0].X, 119) << map;
    const int vertical = map == 73 || map == 74 ? 2 : 1;
    EXPECT_EQ(At(static_cast<int16_t>(map), 2 * 90)[vertical].Y, 90) << map;
    EXPECT_EQ(At(static_cast<int16_t>(map), 2 * 91)[vertical].Y, 89) << map;
    EXPECT_EQ(At(static_cast<int16_t>(map), 2 * (240 * 7 + 120))[0].X, 120) << map;
  }
  // The player on the last column of the sweep's row is safe while it is past the edge.
  game.CurMap = 71;
  game.FrameCount = 240;
  game.Player = {119, 61};
  EXPECT_EQ(HazardAt(game), 0);
  game.FrameCount = 238;
  EXPECT_EQ(HazardAt(game), 1);
  game.FrameCount = 180;
  game.Player = {104, 89};
  EXPECT_EQ(HazardAt(game), 0);
}

// Drawn, a hazard past the edge lands in the canvas margin, which is never shown.
TEST(HazardDrawing, PastTheEdgeNeverOnScreen) {
  testing::DrawingGame d;
  Game& g = d.game;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) g.Tiles.setChar(71, y, x, testing::kFloorChar);
  g.CurMap = 71;
  g.ViewX = 80;
  g.ViewY = 60;
  g.RideA = g.RideB = N;
  g.Player = {100, 70};
  g.FrameCount = 180;  // slot 1 at (104, 90)
  MoveHazards(g);
  ASSERT_EQ(g.Hazards[1].Y, 90);
  DrawViewport(g, 40, 30, 16, 16, g.TileSheet, g.Canvas);
  for (int row = 1; row <= 30; ++row) EXPECT_NE(d.cell(104 - 80 + 1, row), testing::TileColour(2, 0)) << row;
  g.FrameCount = 240;  // slot 0 at (120, 61)
  MoveHazards(g);
  ASSERT_EQ(g.Hazards[0].X, 120);
  DrawViewport(g, 40, 30, 16, 16, g.TileSheet, g.Canvas);
  for (int col = 1; col <= 40; ++col) EXPECT_NE(d.cell(col, 61 - 60 + 1), testing::TileColour(2, 0)) << col;
}

TEST_F(Hazards, AnyFrameStaysInRange) {
  const int32_t frames[] = {INT32_MAX, INT32_MAX - 7, -1, -3, -21, -100003, INT32_MIN};
  for (int16_t map = 0; map < kMapCount; ++map)
    for (int32_t frame : frames) {
      game.EventState.TriggerStep = 0;
      for (const TilePos& p : At(map, frame)) {
        if (SamePos(p, N)) continue;
        EXPECT_TRUE(p.X >= 0 && p.X <= kCols && p.Y >= 0 && p.Y <= kRows)
            << "map " << map << " frame " << frame << ": " << p.X << "," << p.Y;
      }
    }
}

// --- the triggered hazards ---

struct Trip {
  int map, slot, restX, restY, period;
  std::vector<std::pair<int, int>> rows;  // (t, row) on the way
};

const std::vector<Trip>& Trips() {
  static const std::vector<Trip> trips = {
      {29, 0, 94, 10, 38, {{0, 10}, {1, 11}, {18, 28}, {19, 29}, {20, 28}, {36, 12}}},
      {32, 0, 89, 25, 24, {{0, 26}, {11, 37}, {12, 36}, {22, 26}}},
      {34, 0, 98, 34, 20, {{0, 35}, {9, 44}, {10, 43}, {18, 35}}},
      {75, 2, 45, 44, 30, {{0, 45}, {14, 59}, {15, 58}, {28, 45}}},
      {79, 0, 69, 39, 44, {{0, 40}, {20, 60}, {21, 61}, {42, 40}}},
      {81, 0, 67, 36, 62, {{0, 37}, {29, 66}, {30, 67}, {60, 37}}},
  };
  return trips;
}

// The hazard waits until the player is in its column (any row), stays at rest in the
// frame it is set off, makes its trip from the next frame on, then rests one step
// and re-arms.
TEST_F(Hazards, TriggeredTrips) {
  for (const Trip& trip : Trips()) {
    SCOPED_TRACE("map " + std::to_string(trip.map));
    const TilePos rest{float(trip.restX), float(trip.restY)};
    game.EventState.TriggerStep = 0;
    game.Player = {float(trip.restX - 1), 50};
    EXPECT_TRUE(SamePos(At(int16_t(trip.map), 1003)[trip.slot], rest));
    EXPECT_EQ(game.EventState.TriggerStep, 0);

    game.Player = {float(trip.restX), 89};
    const int start = 1000;  // Step5 200
    EXPECT_TRUE(SamePos(At(int16_t(trip.map), start + 3)[trip.slot], rest));
    EXPECT_EQ(game.EventState.TriggerStep, 200);
    game.Player = {0, 0};  // off the column: the trip runs on regardless

    std::vector<int> path;
    for (int t = 0; t < trip.period - 1; ++t) {
      const TilePos p = At(int16_t(trip.map), start + 5 * t + (t == 0 ? 4 : t % 5))[trip.slot];
      EXPECT_EQ(p.X, trip.restX) << "t " << t;
      path.push_back(int(p.Y));
    }
    for (const auto& [t, row] : trip.rows) EXPECT_EQ(path[t], row) << "t " << t;
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LE(std::abs(path[i] - path[i - 1]), 1) << i;

    EXPECT_TRUE(SamePos(At(int16_t(trip.map), start + 5 * (trip.period - 1))[trip.slot], rest));
    EXPECT_EQ(game.EventState.TriggerStep, 0);
    EXPECT_TRUE(SamePos(At(int16_t(trip.map), start + 5 * trip.period)[trip.slot], rest));
    EXPECT_EQ(game.EventState.TriggerStep, 0);

    // Still in the column when it re-arms: off again on the following frame.
    game.Player = {float(trip.restX), 0};
    At(int16_t(trip.map), start + 5 * trip.period + 1);
    EXPECT_EQ(game.EventState.TriggerStep, 200 + trip.period);
  }
}

TEST_F(Hazards, TripLeavesTheOtherSlotsAlone) {
  game.Player = {45, 0};
  At(75, 600);  // set off at Step5 120
  game.Player = {0, 0};
  const Slots s = At(75, 605);
  EXPECT_TRUE(Same(s, {{{62, 22}, {104, 58}, {45, 46}, N, N}})) << Show(s);
}

// One trigger for the whole world: a trip set off on one map counts on elsewhere,
// and the map the player is on clears it by its own period.
TEST_F(Hazards, TriggerIsSharedByAllMaps) {
  game.Player = {94, 30};
  At(29, 1000);  // Step5 200
  ASSERT_EQ(game.EventState.TriggerStep, 200);
  game.Player = {0, 0};
  At(0, 1010);  // a map without a triggered hazard leaves it running
  EXPECT_EQ(game.EventState.TriggerStep, 200);
  EXPECT_TRUE(SamePos(At(34, 1025)[0], {98, 40}));  // t 5 on map 34
  EXPECT_TRUE(SamePos(At(34, 1000 + 5 * 19)[0], {98, 34}));
  EXPECT_EQ(game.EventState.TriggerStep, 0);  // map 34's period ended it
  EXPECT_TRUE(SamePos(At(29, 1000 + 5 * 20)[0], {94, 10}));
}

// --- contact ---

TEST_F(Hazards, ContactReportsTheLastSlotOnThePlayer) {
  struct Case {
    int map, frame;
    TilePos player;
    int want;
  };
  const Case cases[] = {
      {11, 0, {72, 14}, 2},   {11, 0, {75, 14}, 3},   {11, 0, {66, 15}, 0},
      {11, 0, {66, 14}, 1},   {33, 284, {53, 53}, 3},  // slots 0 and 2 share the cell
      {33, 514, {73, 28}, 4},                          // slots 0 and 3
      {0, 0, {0, 0}, 0},      {104, 0, {119, 89}, 0},
  };
  for (const Case& c : cases) {
    game.CurMap = static_cast<int16_t>(c.map);
    game.FrameCount = c.frame;
    game.Player = c.player;
    EXPECT_EQ(HazardAt(game), c.want) << "map " << c.map << " frame " << c.frame;
  }
  // HazardAt moves the hazards itself.
  game.CurMap = 59;
  game.FrameCount = 55;
  game.Player = {50, 20};
  game.Hazards.fill({0, 0});
  EXPECT_EQ(HazardAt(game), 1);
  EXPECT_TRUE(Same(game.Hazards, {{{50, 20}, N, N, N, N}}));
}

// A hazard reaching the player in the main loop costs a try; on the last try the
// game ends.
struct HazardInLoop : ::testing::Test {
  HazardInLoop() {
    game.paths.dataDir = world.write();
    platform.setTurnLimit(INT_MAX);
    StartGame(game);
    RunTurn(game);  // the opening banner
  }
  // Puts the player on map 37 where slot 0 (column 33) reaches row 34 at frame 140.
  void StandInTheWay() {
    game.CurMap = 37;
    game.Player = {33, 34};
    game.FrameCount = 138;
    game.State = DisplayState::Play;
  }
  testing::FixtureWorld world{'0'};
  HeadlessPlatform platform;
  Game game{platform};
};

TEST_F(HazardInLoop, ContactCostsATry) {
  ASSERT_EQ(game.Tries, 3);
  const WorldPos checkpoint = game.Checkpoint;
  StandInTheWay();
  RunTurn(game);  // frame 139: the hazard is a row below
  EXPECT_EQ(game.Tries, 3);
  EXPECT_TRUE(SamePos(game.Player, {33, 34}));
  RunTurn(game);  // frame 140
  EXPECT_EQ(game.Tries, 2);
  EXPECT_EQ(game.State, DisplayState::Banner);
  EXPECT_EQ(game.Player.X, checkpoint.X);
  EXPECT_EQ(game.Player.Y, checkpoint.Y);
  EXPECT_EQ(game.CurMap, int(checkpoint.Map));
}

TEST_F(HazardInLoop, LastTryEndsTheGame) {
  game.Tries = 0;
  StandInTheWay();
  RunTurn(game);
  try {
    RunTurn(game);
    FAIL() << "the game went on";
  } catch (const GameOver& over) {
    EXPECT_EQ(over.reason, EndReason::Hazard);
  }
  ASSERT_TRUE(platform.ended().has_value());
  EXPECT_EQ(platform.ended()->reason, static_cast<int>(EndReason::Hazard));
}

}  // namespace
}  // namespace tolvarin
