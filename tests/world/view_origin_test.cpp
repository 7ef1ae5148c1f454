/*
 * Places the player and the old view origin, calls RecalibrateLargeTile and checks the new origin
 * and the ViewMoved flag. Exact moves come first, then a sweep of the player across the map from
 * many old origins, then the rules of the flag. The view spans 40 columns and 30 rows, and the
 * player must end up inside it.
 */
#include "rules/view/view_origin.h"

#include <gtest/gtest.h>

#include "game/game.h"
#include "support/recording_platform.h"

namespace tolvarin {
namespace {

struct ViewCase {
  float x, y;
  int viewX, viewY;  // before
  int wantX, wantY;  // after
};

TEST(ViewOrigin, FollowsWithDeadZoneAndPinsAtEdges) {
  // Here d is the player's column less the view's left column. A d of 19 or 20 leaves the view
  // alone, and a jump stops at the nearer of the two: from view 0, x = 60 gives 40, so d = 20.
  const ViewCase cases[] = {
      {61, 45, 40, 30, 41, 30},                            // d = 21 moves one column
      {60, 45, 41, 30, 41, 30},                            // d = 19 stays
      {59, 45, 41, 30, 40, 30},                            // d = 18 moves back
      {18, 13, 50, 40, 0, 0},                              // near the top-left corner
      {19, 14, 0, 0, 0, 0},                                // the first cells that are not pinned
      {101, 76, 10, 10, 80, 60},                           // near the bottom-right corner
      {100, 75, 80, 60, 80, 60}, {100, 75, 0, 0, 80, 60},  // a jump moves as far as needed
      {119, 89, 0, 0, 80, 60},   {60, 45, 0, 0, 40, 30},
  };
  for (const ViewCase& c : cases) {
    // Each case needs a fresh game, since a ViewMoved left set would spoil the next one.
    testing::RecordingPlatform platform;
    Game game(platform);
    game.Player = {c.x, c.y};
    game.ViewX = static_cast<uint8_t>(c.viewX);
    game.ViewY = static_cast<uint8_t>(c.viewY);
    RecalibrateLargeTile(game);
    EXPECT_EQ(game.ViewX, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(game.ViewY, c.wantY) << c.x << "," << c.y;
    EXPECT_EQ(game.ViewMoved, c.wantX != c.viewX || c.wantY != c.viewY);
  }
}

TEST(ViewOrigin, StaysInBoundsAndKeepsPlayerOnScreen) {
  testing::RecordingPlatform platform;
  Game game(platform);
  for (int from = 0; from <= kMaxViewX; from += 8)
    for (int x = 0; x < 120; ++x) {
      game.ViewX = static_cast<uint8_t>(from);
      game.ViewY = static_cast<uint8_t>(from * 3 / 4);
      // Three quarters of the column keeps the player on the map's diagonal: x = 119 gives row 89,
      // the last one.
      game.Player = {static_cast<float>(x), static_cast<float>(x * 3 / 4)};
      RecalibrateLargeTile(game);
      ASSERT_LE(game.ViewX, kMaxViewX);
      ASSERT_LE(game.ViewY, kMaxViewY);
      EXPECT_TRUE(x >= game.ViewX && x < game.ViewX + 40);
      EXPECT_TRUE(x * 3 / 4 >= game.ViewY && x * 3 / 4 < game.ViewY + 30);
    }
}

TEST(ViewOrigin, CrossingDoesNotFlagAndNothingClearsTheFlag) {
  testing::RecordingPlatform platform;
  Game game(platform);
  game.Player = {60, 45};
  game.Crossing = true;
  RecalibrateLargeTile(game);
  EXPECT_EQ(game.ViewX, 40);
  EXPECT_FALSE(game.ViewMoved);
  game.Crossing = false;
  game.ViewMoved = true;
  RecalibrateLargeTile(game);  // no change
  EXPECT_TRUE(game.ViewMoved);
}

}  // namespace
}  // namespace tolvarin
