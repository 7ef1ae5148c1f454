/*
 * Prepares games in the three ways a save name allows. No name gives a plain new game, a name with
 * a leading '*' gives a new game that will save under the rest of it, and a bare name resumes the
 * save of that name. The last case needs a save, so one game is played and saved first and a
 * second one is resumed from the same directory.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/world/save_file.h"
#include "support/fixture_world.h"

namespace tolvarin {
namespace {

struct StartupTest : ::testing::Test {
  StartupTest() {
    // A pickup from '!' to '@' fills a single cell however long its text is: 30 + 1 + 89 makes the
    // 120 cells of a row, and so does 1 + 119 in the next line.
    world.setLine(0, 40, std::string(30, '4') + "!@" + std::string(89, '4'));  // a pickup without text
    world.setLine(5, 2, "!Red Key@" + std::string(119, '4'));
    game.paths.dataDir = world.write();
    game.paths.saveDir = game.paths.dataDir;
    // Set before any test prepares its game, so that what is drawn at random is the same in each
    // run.
    platform.setSeed(7);
  }
  testing::FixtureWorld world;
  HeadlessPlatform platform;
  Game game{platform};
};

TEST_F(StartupTest, NewGameWithoutSaveName) {
  PrepareGame(game);
  EXPECT_EQ(game.CurMap, 0);
  EXPECT_EQ(game.NextMap, 1);
  EXPECT_EQ(game.Player.X, 10);
  EXPECT_EQ(game.Player.Y, 80);
  EXPECT_EQ(game.Checkpoint.Map, 0);
  EXPECT_EQ(game.Tries, 3);
  EXPECT_EQ(game.FrameCount, 0);
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(game.Facing, Direction::Left);
  EXPECT_EQ(game.State, DisplayState::Banner);
  EXPECT_EQ(game.Banner, "Initializa Plains");
  EXPECT_EQ(game.Items, (std::vector<std::string>{"Jump Boots", "Autumn Flag"}));
  EXPECT_EQ(game.OldestSwitch, 2);
  EXPECT_EQ(game.MiddleSwitch, 1);
  EXPECT_EQ(game.MarkCount, 2);
  // The world load replaced the first piece and started the area's music.
  EXPECT_EQ(platform.music().piece, "adventure.mid");
  EXPECT_TRUE(platform.music().playing);
  EXPECT_EQ(platform.music().repeats, -1);
  EXPECT_EQ(platform.music().volume, -480);
}

TEST_F(StartupTest, NewGameThatSavesUnderAName) {
  game.SaveName = "*hero";
  PrepareGame(game);
  // The '*' is only a mark for the start and is gone once the game is prepared, so later saves use
  // the bare name.
  EXPECT_EQ(game.SaveName, "hero");
  EXPECT_EQ(game.Player.X, 10);
  EXPECT_EQ(game.Banner, "Initializa Plains");
  // Unlike the unnamed game, which begins with two items, a named one begins with none.
  EXPECT_TRUE(game.Items.empty());
}

TEST_F(StartupTest, ResumedGameComesBackAsSaved) {
  {
    // A platform and a game of its own, gone at the end of this block, so the save file is all
    // that can carry state into the resumed game.
    HeadlessPlatform other;
    Game first(other);
    first.paths = game.paths;
    first.SaveName = "*hero";
    PrepareGame(first);
    // The pickup occupies column 0 of row 2. The resumed world must show it as taken, though the
    // world files still contain the key.
    first.Tiles.setChar(5, 2, 0, '%');  // the Red Key was taken
    first.Items = {"Red Key", "Raft"};
    first.Score = 120;
    first.FrameCount = 345;
    first.CurMap = 17;
    first.Player = {54, 41};
    SaveGame(first);
  }
  game.SaveName = "hero";
  PrepareGame(game);
  EXPECT_EQ(game.CurMap, 17);
  EXPECT_EQ(game.Player.X, 54);
  EXPECT_EQ(game.Player.Y, 41);
  // The checkpoint moves to the saved position, so a try lost after resuming restarts there.
  EXPECT_EQ(game.Checkpoint.X, 54);
  EXPECT_EQ(game.Checkpoint.Y, 41);
  EXPECT_EQ(game.Checkpoint.Map, 17);
  EXPECT_EQ(game.Score, 120);
  EXPECT_EQ(game.FrameCount, 345);
  EXPECT_EQ(game.Items, (std::vector<std::string>{"Red Key", "Raft"}));
  EXPECT_EQ(game.Tiles.text(5, 2, 0), "%");
  // A resumed game goes straight into play, without the opening banner of a new one.
  EXPECT_EQ(game.State, DisplayState::Play);
  EXPECT_EQ(game.Tries, 3);
  // The first read of the save chose the saved area for the world load.
  EXPECT_EQ(platform.music().piece, "blizz.mid");
  EXPECT_EQ(game.TileStyle, 2);
}

}  // namespace
}  // namespace tolvarin
