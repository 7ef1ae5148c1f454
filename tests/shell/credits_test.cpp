/*
 * Follows the credits roll from its first frame to the return to play on map 0, and checks the
 * picture it draws. One test runs whole turns, the other runs CreditsFrame by itself and compares
 * two pictures in a row. CreditsScroll holds the place in the roll and grows by 625 a frame, so
 * setting it jumps to a later frame.
 */
#include "shell/credits.h"

#include <gtest/gtest.h>

#include "display/draw.h"
#include "player/open_floor.h"
#include "rules/view/tint.h"
#include "shell/game_loop.h"
#include "shell/main_loop.h"

namespace tolvarin {
namespace {

// The roll as the shrine starts it.
struct Credits : ::testing::Test {
  Credits() {
    game.CurMap = 104;
    game.NextMap = 0;
    game.Player = {12, 34};
    game.State = DisplayState::Credits;
    game.CreditsScroll = 0;
    game.Finished = true;
    // Tint and style differ from those of map 0, so entering that area shows.
    game.Tint = {30, -30, 30};
    game.TileStyle = 3;
    game.FrameCount = 500;
  }
  testing::OpenFloorGame f;
  Game& game = f.game;
};

TEST_F(Credits, RollLasts1088FramesThenPlayResumesOnMapZero) {
  for (int i = 0; i < 1087; ++i) RunTurn(game);
  EXPECT_EQ(game.State, DisplayState::Credits);
  // That is 679375; the next step, to 680000, ends the roll.
  EXPECT_EQ(game.CreditsScroll, 1087 * 625);
  EXPECT_EQ(game.CurMap, 104);
  RunTurn(game);
  EXPECT_EQ(game.State, DisplayState::Banner);
  EXPECT_EQ(game.CurMap, 0);
  EXPECT_EQ(game.NextMap, 104);
  EXPECT_EQ(game.Banner, "Initializa Plains");
  EXPECT_EQ(f.platform.music().piece, "adventure.mid");
  EXPECT_TRUE(f.platform.music().playing);
  EXPECT_EQ(f.platform.music().repeats, -1);
  EXPECT_EQ(game.Tint.R, 0);
  EXPECT_EQ(game.Tint.G, 0);
  EXPECT_EQ(game.Tint.B, 0);
  EXPECT_EQ(game.TileStyle, 0);
  EXPECT_EQ(game.Player.X, 12);
  EXPECT_EQ(game.Player.Y, 34);
  EXPECT_TRUE(game.Finished);
  EXPECT_EQ(game.FrameCount, 500) << "the roll's turns are no game frames";
  EXPECT_EQ(f.platform.framesPresented(), 1088);

  RunTurn(game);  // the banner, then play
  EXPECT_EQ(game.State, DisplayState::Play);
  EXPECT_EQ(game.FrameCount, 501);
}

TEST_F(Credits, YellowLinesRiseOnePixelAFrameOnBlue) {
  // Without this a headless run draws no pixels, and there would be nothing to compare.
  f.platform.setWantsPixels(true);
  game.Moving = true;
  game.ViewMoved = true;
  game.StepOffset = 4;
  // After 424 frames the first line, "Tolvarin 3 Staff", stands at canvas row 216: screen row 200.
  game.CreditsScroll = 424 * 625;
  RunFrames(game, CreditsFrame(game));
  EXPECT_FALSE(game.Moving) << "no slide";
  // Kept by value, because the next frame draws on game.Primary again; the second picture can stay
  // a reference.
  const Surface first = game.Primary;
  RunFrames(game, CreditsFrame(game));
  const Surface& second = game.Primary;

  EXPECT_EQ(first.at(600, 100), kBlue);
  EXPECT_EQ(first.at(320, 0), kYellow) << "the box's outline";
  int lit = 0;
  // Row 0 and the outer columns are left out because the outline runs there.
  for (int y = 1; y < 200; ++y)
    for (int x = 1; x < 639; ++x) lit += first.at(x, y) != kBlue;
  EXPECT_EQ(lit, 0) << "nothing above the first line";
  bool yellow = false;
  for (int y = 200; y < 216; ++y)
    for (int x = 0; x < 200; ++x) yellow |= first.at(x, y) == kYellow;
  EXPECT_TRUE(yellow);
  // Each pixel of the first picture must stand one row higher in the second. The range keeps clear
  // of the outline, which does not move.
  for (int y = 150; y < 400; ++y)
    for (int x = 1; x < 639; ++x) ASSERT_EQ(second.at(x, y - 1), first.at(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace tolvarin
