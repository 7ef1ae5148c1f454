/*
 * Checks two tile changes that run on the frame counter: the swap of X and Y cells, and the
 * eight-step cycle in which three stepping tiles sink to "2A", "2B" and "2C" and rise again. Each
 * is first called directly on a map, then reached through RunTurn to pin down the frames it falls
 * on. The cycle's position is one EventState.CycleStep for the whole game, not one per map, so a
 * map can be entered while the cycle is already under way.
 */
#include "rules/sim/timed_tiles.h"

#include <gtest/gtest.h>

#include <string>

#include "player/open_floor.h"
#include "rules/world/tile_alphabet.h"
#include "shell/main_loop.h"

namespace tolvarin {
namespace {

const std::string kA(1, kSteppingTileA);  // code 23
const std::string kB(1, kSteppingTileB);  // code 25
const std::string kC(1, kSteppingTileC);  // code 24

struct TimedTiles : ::testing::Test {
  // Does nothing once the counter has reached the frame, so successive calls in a test must name
  // rising frames.
  void RunTo(int frame) {
    while (game.FrameCount < frame) RunTurn(game);
  }
  // Takes the column before the row, while Tiles.set takes the row first: the Y set at (0, 4, 3)
  // is read as at(0, 3, 4).
  std::string_view at(int map, int x, int y) const { return game.Tiles.text(map, y, x); }

  testing::OpenFloorGame f;
  Game& game = f.game;
};

TEST_F(TimedTiles, ToggleXYSwapsExactlyTheXAndYCellsOfOneMap) {
  game.Tiles.set(0, 0, 0, "X");
  game.Tiles.set(0, 89, 119, "Y");
  game.Tiles.set(0, 10, 10, "XY");  // a longer text is neither
  game.Tiles.set(0, 10, 11, "x");
  game.Tiles.set(1, 5, 5, "X");  // another map
  ToggleXY(game, 0);
  EXPECT_EQ(at(0, 0, 0), "Y");
  EXPECT_EQ(at(0, 119, 89), "X");
  EXPECT_EQ(at(0, 10, 10), "XY");
  EXPECT_EQ(at(0, 11, 10), "x");
  EXPECT_EQ(at(1, 5, 5), "X");
  EXPECT_EQ(at(0, 60, 60), "0");
  ToggleXY(game, 0);
  EXPECT_EQ(at(0, 0, 0), "X");
  EXPECT_EQ(at(0, 119, 89), "Y");
}

TEST_F(TimedTiles, MainLoopTogglesEveryThirtyFrames) {
  game.Tiles.set(0, 3, 3, "X");
  game.Tiles.set(0, 4, 3, "Y");
  RunTo(29);
  EXPECT_EQ(at(0, 3, 3), "X");
  RunTo(30);
  EXPECT_EQ(at(0, 3, 3), "Y");
  EXPECT_EQ(at(0, 3, 4), "X");
  RunTo(59);
  EXPECT_EQ(at(0, 3, 3), "Y");
  RunTo(60);
  EXPECT_EQ(at(0, 3, 3), "X");
  EXPECT_EQ(at(0, 3, 4), "Y");
}

// The three kinds of stepping tile at (1, 1), (2, 1), (3, 1): what each step leaves.
TEST_F(TimedTiles, SinkCycleStepByStep) {
  game.CurMap = 4;
  game.Tiles.set(4, 1, 1, kA);
  game.Tiles.set(4, 1, 2, kB);
  game.Tiles.set(4, 1, 3, kC);
  game.Tiles.set(4, 89, 119, kA);  // the last cell of the map too
  struct Step {
    std::string a, b, c, from, to;
  };
  // The tiles sink in the order A, B, C, rest for one step, then rise in the order C, B, A, with
  // one more idle step before the cycle restarts. In an idle step CycleFrom and CycleTo are equal.
  const Step steps[] = {
      {"2A", kB, kC, kA, "2A"},       {"2A", "2B", kC, kB, "2B"}, {"2A", "2B", "2C", kC, "2C"},
      {"2A", "2B", "2C", "2C", "2C"}, {"2A", "2B", kC, "2C", kC}, {"2A", kB, kC, "2B", kB},
      {kA, kB, kC, "2A", kA},         {kA, kB, kC, kA, kA},
  };
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    SinkCycle(game, 4);
    const Step& s = steps[i];
    EXPECT_EQ(at(4, 1, 1), s.a);
    EXPECT_EQ(at(4, 2, 1), s.b);
    EXPECT_EQ(at(4, 3, 1), s.c);
    EXPECT_EQ(at(4, 119, 89), s.a);
    EXPECT_EQ(game.EventState.CycleFrom, s.from);
    EXPECT_EQ(game.EventState.CycleTo, s.to);
    EXPECT_EQ(game.EventState.CycleStep, i == 7 ? 0 : i + 1);
  }
}

TEST_F(TimedTiles, SinkCycleCatchesUpOnAMapEnteredMidCycleAndLeavesOtherMapsAlone) {
  game.Tiles.set(4, 1, 1, kA);
  game.Tiles.set(4, 1, 2, kB);
  game.Tiles.set(4, 1, 3, kC);
  game.Tiles.set(5, 1, 1, "2A");  // left sunk on another map
  game.EventState.CycleStep = 2;
  SinkCycle(game, 4);
  // At CycleStep 2 the call is the third of the cycle, whose own change is C, yet A and B sink
  // with it because this map missed their steps.
  EXPECT_EQ(at(4, 1, 1), "2A");
  EXPECT_EQ(at(4, 2, 1), "2B");
  EXPECT_EQ(at(4, 3, 1), "2C");
  EXPECT_EQ(at(5, 1, 1), "2A");

  // Half way up, a map whose tiles are all still sunk gets both rising steps at once.
  game.EventState.CycleStep = 5;
  SinkCycle(game, 4);
  EXPECT_EQ(at(4, 1, 1), "2A");
  EXPECT_EQ(at(4, 2, 1), kB);
  EXPECT_EQ(at(4, 3, 1), kC);
  EXPECT_EQ(at(5, 1, 1), "2A");
}

TEST_F(TimedTiles, MainLoopRunsTheCycleEverySeventyFiveFrames) {
  game.Tiles.set(0, 1, 1, kA);
  game.Tiles.set(0, 1, 2, kB);
  game.Tiles.set(0, 1, 3, kC);
  RunTo(74);
  EXPECT_EQ(game.EventState.CycleStep, 0);
  EXPECT_EQ(at(0, 1, 1), kA);
  RunTo(75);
  EXPECT_EQ(at(0, 1, 1), "2A");
  EXPECT_EQ(at(0, 2, 1), kB);
  // Step n falls on frame 75 * n: C sinks with the third at 225 and rises with the fifth at 375,
  // and A rises with the seventh at 525.
  RunTo(225);
  EXPECT_EQ(at(0, 3, 1), "2C");
  RunTo(375);
  EXPECT_EQ(at(0, 3, 1), kC);
  EXPECT_EQ(at(0, 2, 1), "2B");
  RunTo(525);
  EXPECT_EQ(at(0, 1, 1), kA);
  EXPECT_EQ(game.EventState.CycleStep, 7);
  RunTo(600);
  EXPECT_EQ(game.EventState.CycleStep, 0);
}

}  // namespace
}  // namespace tolvarin
