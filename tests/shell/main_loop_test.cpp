/*
 * Plays whole turns with RunTurn on an open floor and checks what each one does to the player. Two
 * rhythms meet here: floor cells push on frames that are multiples of 5 (or of 2 for 'Y'), while
 * the held keys are polled on frames 2, 7, 12 and so on. Turn counts the calls and FrameCount
 * counts the frames of play, so the two drift apart when the quit prompt or the credits freeze the
 * game. Tests set FrameCount just below the frame they want, since a turn raises it first.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/open_floor.h"

namespace tolvarin {
namespace {

constexpr Direction kLeft = Direction::Left, kUp = Direction::Up, kRight = Direction::Right,
                    kDown = Direction::Down;

// RunTo does nothing when the frame is already reached. It must not be used under the quit prompt
// or the credits, where FrameCount stands still and the loop would not end.
struct MainLoop : ::testing::Test {
  // Runs turns until FrameCount reaches frame.
  void RunTo(int frame) {
    while (game.FrameCount < frame) RunTurn(game);
  }
  testing::OpenFloorGame f;
  Game& game = f.game;
};

TEST(BetweenTest, InclusiveInEitherOrder) {
  EXPECT_TRUE(Between(118, 118, 121));
  EXPECT_TRUE(Between(121, 118, 121));
  // The bounds may come swapped: 120 lies within 121 and 118 just as it does within 118 and 121.
  EXPECT_TRUE(Between(120, 121, 118));
  EXPECT_FALSE(Between(117, 118, 121));
  EXPECT_FALSE(Between(122, 121, 118));
}

// Conveyor cells push on frames that are multiples of 5, whatever the player faces.
TEST_F(MainLoop, ConveyorsPushEveryFifthFrame) {
  struct Case {
    char cell;
    Direction dir;
  };
  // Each direction has a letter and a control code, and down has a second code, '\x1B'.
  const Case cases[] = {{'v', kLeft},  {'w', kUp},       {'x', kRight},   {'y', kDown},   {'\x1C', kLeft},
                        {'\x1D', kUp}, {'\x1E', kRight}, {'\x1F', kDown}, {'\x1B', kDown}};
  for (const Case& c : cases) {
    // A fresh game for each case, hiding the fixture's, so that position and frame count start
    // over.
    testing::OpenFloorGame f;
    Game& game = f.game;
    // put() counts from the player, so (0, 0) is the cell under their feet at (60, 45).
    f.put(0, 0, std::string(1, c.cell));
    // The player starts a quarter turn off the push, so the later check on Facing can only pass if
    // the push turned them.
    game.Facing = TurnedClockwise(c.dir);
    game.FrameCount = 3;
    RunTurn(game);  // frame 4: nothing
    EXPECT_EQ(game.Player.X, 60);
    EXPECT_EQ(game.Player.Y, 45);
    RunTurn(game);  // frame 5
    const int dx = c.dir == kLeft ? -1 : c.dir == kRight ? 1 : 0;
    const int dy = c.dir == kUp ? -1 : c.dir == kDown ? 1 : 0;
    EXPECT_EQ(game.Player.X, 60 + dx) << "cell code " << int(c.cell);
    EXPECT_EQ(game.Player.Y, 45 + dy) << "cell code " << int(c.cell);
    EXPECT_EQ(game.Facing, c.dir) << "a push turns the player";
    EXPECT_FALSE(game.Moving) << "a pushed move shows no slide";
  }
}

// Currents are water: only a player on a raft rides along a whole row of them.
TEST_F(MainLoop, ConveyorBeltCarriesTheWholeWay) {
  // Eleven cells of row 45 in a line, so that the player still stands on a current after each
  // push.
  for (int x = 50; x <= 60; ++x) game.Tiles.setChar(0, 45, x, 'v');
  game.Items = {"Raft"};
  std::vector<float> xs;
  for (int t = 0; t < 15; ++t) {
    RunTurn(game);
    xs.push_back(game.Player.X);
  }
  // One push on each of the frames 5, 10 and 15: four turns at 60, five at 59, five at 58, then
  // 57.
  EXPECT_EQ(xs, (std::vector<float>{60, 60, 60, 60, 59, 59, 59, 59, 59, 58, 58, 58, 58, 58, 57}));

  testing::OpenFloorGame noRaft;
  for (int x = 50; x <= 60; ++x) noRaft.game.Tiles.setChar(0, 45, x, 'v');
  while (noRaft.game.FrameCount < 15) RunTurn(noRaft.game);
  EXPECT_EQ(noRaft.game.Player.X, 60);
}

TEST_F(MainLoop, PushIntoAWallIsRefused) {
  f.put(0, 0, "x");
  f.put(1, 0, "1");
  RunTo(5);
  EXPECT_EQ(game.Player.X, 60);
  // The refused push still turns the player, who began the test unmoved at 60 and stays there.
  EXPECT_EQ(game.Facing, kRight);
}

TEST_F(MainLoop, YThrowsBackWithoutTurning) {
  // A whole row of 'Y', so the cell under the player is the same after each step back.
  for (int x = 40; x <= 60; ++x) game.Tiles.setChar(0, 45, x, 'Y');
  game.Facing = kRight;
  // The next turn is frame 2. 'Y' pushes on even frames, so the player goes to 59 at once, waits
  // out frame 3 and reaches 58 on frame 4.
  game.FrameCount = 1;
  RunTurn(game);  // frame 2
  EXPECT_EQ(game.Player.X, 59);
  EXPECT_EQ(game.Facing, kRight);
  RunTurn(game);  // frame 3: odd
  EXPECT_EQ(game.Player.X, 59);
  RunTurn(game);  // frame 4
  EXPECT_EQ(game.Player.X, 58);
  EXPECT_EQ(game.Facing, kRight);
}

TEST_F(MainLoop, ZPushesForwardsAndSmallZTurns) {
  f.put(0, 0, "Z");
  game.Facing = kDown;
  // 'Z' pushes on the fives as the conveyors do, but along the player's own facing: down, from row
  // 45 to 46.
  RunTo(5);
  EXPECT_EQ(game.Player.Y, 46);
  EXPECT_EQ(game.Facing, kDown);

  testing::OpenFloorGame g;
  g.put(0, 0, "z");
  // The second 'z' lies where the first one sends the player. Frame 5 turns up into right and
  // moves to (61, 45); frame 10 turns right into down and moves to (61, 46).
  g.put(1, 0, "z");
  g.game.Facing = kUp;
  while (g.game.FrameCount < 5) RunTurn(g.game);
  EXPECT_EQ(g.game.Player.X, 61) << "facing up, the push goes right";
  EXPECT_EQ(g.game.Facing, kRight);
  while (g.game.FrameCount < 10) RunTurn(g.game);
  EXPECT_EQ(g.game.Player.X, 61);
  EXPECT_EQ(g.game.Player.Y, 46) << "then down";
}

// Only whole cells "Y", "Z", "z" push; a longer text starting with the letter does not.
TEST_F(MainLoop, OnlyExactCellsPush) {
  f.put(0, 0, "Zebra");
  game.Facing = kLeft;
  // Two push frames pass, 5 and 10, and neither moves the player.
  RunTo(10);
  EXPECT_EQ(game.Player.X, 60);
}

// Each push reads the cell under the player afresh: a conveyor that moves the
// player onto "Z" is followed by the "Z" push in the same frame.
TEST_F(MainLoop, PushesChainWithinAFrame) {
  f.put(0, 0, "x");
  f.put(1, 0, "Z");
  RunTo(5);
  // From 60 the 'x' moves the player to 61 and turns them right, then the 'Z' there pushes right
  // again to 62.
  EXPECT_EQ(game.Player.X, 62);

  testing::OpenFloorGame g;
  g.put(0, 0, "x");
  g.put(1, 0, "Z");
  // A sign stops the player and becomes the banner without its leading '?'.
  g.put(2, 0, "?Stop here");
  while (g.game.FrameCount < 5) RunTurn(g.game);
  EXPECT_EQ(g.game.Player.X, 61) << "the sign blocks the second push";
  EXPECT_EQ(g.game.Banner, "Stop here");
  EXPECT_EQ(g.game.State, DisplayState::Banner);
}

TEST_F(MainLoop, StepSlideFollowsThePoll) {
  f.platform.holdKey(KeyCode(VirtualKey::Left), true);
  std::vector<int> offsets;
  std::vector<float> xs;
  for (int t = 0; t < 12; ++t) {
    RunTurn(game);
    offsets.push_back(game.StepOffset);
    xs.push_back(game.Player.X);
  }
  // Polls at frames 2, 7, 12: a step, a skipped poll, a step.
  EXPECT_EQ(offsets, (std::vector<int>{0, 4, 8, 12, 16, 16, 4, 8, 12, 16, 16, 4}));
  EXPECT_EQ(xs, (std::vector<float>{60, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 58}));
  f.platform.holdKey(KeyCode(VirtualKey::Left), false);
  // Frame 17 is the first poll after the release, and it is the poll that stops the slide.
  RunTo(17);
  EXPECT_EQ(game.StepSpeed, 0);
  EXPECT_EQ(game.StepOffset, 0);
  EXPECT_EQ(game.Player.X, 58);
}

// Steps come from the poll of held keys, so a queued key event alone leaves the player where they
// are.
TEST_F(MainLoop, KeyDownEventsFromTheWindowNeverMove) {
  f.platform.queueEvent({WindowEventType::KeyDown, KeyCode(VirtualKey::Left)});
  RunTurn(game);
  f.platform.queueEvent({WindowEventType::KeyDown, KeyCode(VirtualKey::Left)});
  RunTurn(game);
  EXPECT_EQ(game.Player.X, 60);
  EXPECT_FALSE(game.KeysLive);
}

TEST_F(MainLoop, TapBetweenPollsIsNeverSeen) {
  // The poll of frame 2 is past. The key is down for frames 4 and 5 and up again before the poll
  // of frame 7.
  RunTo(3);
  f.platform.holdKey(KeyCode(VirtualKey::Right), true);
  RunTo(5);
  f.platform.holdKey(KeyCode(VirtualKey::Right), false);
  RunTo(10);
  EXPECT_EQ(game.Player.X, 60);
}

TEST_F(MainLoop, QuitPromptAndCreditsFreezeTheFrameCounter) {
  for (const DisplayState state : {DisplayState::QuitPrompt, DisplayState::Credits}) {
    testing::OpenFloorGame f;
    f.game.State = state;
    f.game.FrameCount = 40;
    // The held key shows that no poll takes effect either: the player stays at 60 for all ten
    // turns.
    f.platform.holdKey(KeyCode(VirtualKey::Left), true);
    for (int t = 0; t < 10; ++t) RunTurn(f.game);
    EXPECT_EQ(f.game.FrameCount, 40);
    EXPECT_EQ(f.game.Turn, 10) << "frozen turns still count";
    EXPECT_EQ(f.game.Player.X, 60);
  }
}

TEST_F(MainLoop, BannerFirstThenTheFrame) {
  game.State = DisplayState::Banner;
  game.Banner = "Hello";
  RunTurn(game);
  EXPECT_EQ(game.State, DisplayState::Play);
  // RunTurn serves the banner's hold itself, on the platform's clock, and then plays the frame in
  // the same call.
  EXPECT_EQ(f.platform.sleptMs(), 1000);
  EXPECT_EQ(game.FrameCount, 1);
  EXPECT_EQ(f.platform.framesPresented(), 2) << "the banner over the last frame, then the new frame";
}

TEST_F(MainLoop, ARideFlagWithoutARideIsDropped) {
  // Map 1 has no rides: the position is (-1, -1), and a player flagged as riding
  // stays on the grid and steps off instead.
  game.CurMap = 1;
  game.OnRideA = true;
  RunTurn(game);
  EXPECT_EQ(game.Player.X, 60);
  EXPECT_EQ(game.Player.Y, 45);
  EXPECT_FALSE(game.OnRideA);
  EXPECT_EQ(game.RideA.X, -1);
}

TEST_F(MainLoop, TurnsCountEvenWhenTheRunStops) {
  f.platform.setTurnLimit(3);
  // The loop has no exit of its own; the platform's limit ends it. The third turn is counted in
  // full before the exception leaves RunTurn.
  EXPECT_THROW(
      {
        for (;;) RunTurn(game);
      },
      RunComplete);
  EXPECT_EQ(game.Turn, 3);
  EXPECT_EQ(game.FrameCount, 3);
}

}  // namespace
}  // namespace tolvarin
