/*
 * Plays out the end of a try on a small written world. EndIt either takes one try, reloads the
 * world and puts the player back at the checkpoint under a banner, or ends the run by throwing
 * GameOver once the platform has the reason and the final message. The fixture starts a game and
 * plays one turn, then a helper turns that exception into a value the tests can compare. Clicks
 * reach the same end through their own counter, and the last test runs the whole program and reads
 * the state it dumped.
 */
#include "rules/player/end_it.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "shell/game_loop.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "state/game_over.h"
#include "support/as_frames.h"
#include "support/fixture_world.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

// A new game on a fixture world, past its opening banner.
struct EndItTest : ::testing::Test {
  // The order matters: the world has to be edited before write() puts it on disk, and dataDir has
  // to be set before StartGame reads from it. The huge turn limit keeps RunComplete from cutting a
  // test short.
  EndItTest() {
    world.set(2, 20, 30, '0');
    game.paths.dataDir = world.write();
    platform.setTurnLimit(INT_MAX);
    StartGame(game);
    RunTurn(game);
  }
  // The reason the game ended with, or nothing when EndIt returned.
  std::optional<EndReason> End(EndReason reason) {
    // EndIt presents frames and may wait for a box, so it runs as a series of frames that
    // RunFrames serves to the end. A GameOver passes out through both and is caught here.
    try {
      RunFrames(game, testing::AsFrames([&] { EndIt(game, reason); }));
    } catch (const GameOver& over) {
      return over.reason;
    }
    return std::nullopt;
  }
  testing::FixtureWorld world;
  HeadlessPlatform platform;
  // Built from platform, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  Game game{platform};
};

TEST_F(EndItTest, LostTryRestartsAtTheCheckpointWithAFreshWorld) {
  game.CurMap = 5;
  game.Player = {70, 10};
  // The order is X, Y, map: the restart is at column 20, row 30 of map 2.
  game.Checkpoint = {20, 30, 2};
  // The checkpoint's tint has fractions and the game's has whole numbers, so the restart must
  // round: 2.5 gives 2 and -3.5 gives -4, both to the even neighbour.
  game.CheckpointTint = {2.5f, -3.5f, 40};
  game.Tint = {50, 50, 50};
  game.Items = {"Raft", "Red Key"};
  game.Score = 120;
  game.FrameCount = 345;
  game.Facing = Direction::Down;
  // Tiles takes map, row, column, while the fixture world takes map, column, row. This is
  // therefore the cell the constructor wrote as '0', and finding '0' there again proves the
  // reload.
  game.Tiles.setChar(2, 30, 20, '^');
  for (Wave& w : game.Waves) w.Active = true;
  game.OnRideA = game.OnRideB = true;  // map 2 has no rides

  EXPECT_EQ(End(EndReason::Hazard), std::nullopt);
  // Tries holds the spare tries after this one: a new game starts with 3, the loss leaves 2, and
  // the banner says 3 because it counts the try now beginning.
  EXPECT_EQ(game.Tries, 2);
  EXPECT_EQ(game.CurMap, 2);
  EXPECT_EQ(game.Player.X, 20);
  EXPECT_EQ(game.Player.Y, 30);
  EXPECT_EQ(game.Tint.R, 2) << "halves round to even";
  EXPECT_EQ(game.Tint.G, -4);
  EXPECT_EQ(game.Tint.B, 40);
  EXPECT_EQ(game.Tiles.text(2, 30, 20), "0") << "the world was reloaded";
  EXPECT_EQ(game.Banner, "You have 3 tries left.");
  EXPECT_EQ(game.State, DisplayState::Banner);
  // From here on the checks cover what a lost try keeps: items, score, time and facing. Waves and
  // rides are cleared.
  EXPECT_EQ(game.Items, (std::vector<std::string>{"Raft", "Red Key"}));
  EXPECT_EQ(game.Score, 120);
  EXPECT_EQ(game.FrameCount, 345);
  EXPECT_EQ(game.Facing, Direction::Down);
  for (const Wave& w : game.Waves) EXPECT_FALSE(w.Active);
  EXPECT_FALSE(game.OnRideA);
  EXPECT_FALSE(game.OnRideB);
  EXPECT_FALSE(platform.ended().has_value());

  // The next frames show the banner and play on from the checkpoint.
  RunTurn(game);
  RunTurn(game);
  EXPECT_EQ(game.Player.X, 20);
  EXPECT_EQ(game.Player.Y, 30);
  EXPECT_EQ(game.State, DisplayState::Play);
}

TEST_F(EndItTest, FourTriesInAll) {
  // The banner runs 3, 2, 1 while Tries runs 2, 1, 0. The fourth loss finds Tries at 0, so it ends
  // the game instead of restarting.
  int left = 3;
  for (const EndReason reason : {EndReason::Hole, EndReason::Hazard, EndReason::GaveUpTry}) {
    EXPECT_EQ(End(reason), std::nullopt);
    EXPECT_EQ(game.Banner, "You have " + std::to_string(left--) + " tries left.");
  }
  EXPECT_EQ(game.Tries, 0);
  EXPECT_EQ(End(EndReason::Creature), EndReason::Creature);
  ASSERT_TRUE(platform.ended().has_value());
  EXPECT_EQ(platform.ended()->reason, 8) << "the platform sees the number";
}

TEST_F(EndItTest, EveryLossCostsATryButQuitAndClicksEnd) {
  for (const EndReason reason : {EndReason::Hole, EndReason::Hazard, EndReason::GaveUpTry, EndReason::Fire,
                                 EndReason::ThrownWave, EndReason::Creature}) {
    // Set again for each reason, since a loss that met 0 would end the game and hide whether it
    // cost a try.
    game.Tries = 1;
    EXPECT_EQ(End(reason), std::nullopt) << static_cast<int>(reason);
    EXPECT_EQ(game.Tries, 0) << static_cast<int>(reason);
  }
  for (const EndReason reason : {EndReason::Quit, EndReason::TwelfthClick}) {
    // Three spare tries show that these two reasons end the game however many are left.
    game.Tries = 3;
    EXPECT_EQ(End(reason), reason);
  }
}

TEST_F(EndItTest, TheEndShowsTimeAndScore) {
  game.FrameCount = 345;
  game.Score = 120;
  game.Tries = 3;
  EXPECT_EQ(End(EndReason::Quit), EndReason::Quit);
  ASSERT_TRUE(platform.ended().has_value());
  // Both labels are seven characters wide, which is why "Time:" has two spaces after it: the
  // numbers line up in the box.
  EXPECT_EQ(platform.ended()->message, "Time:  345\r\nScore: 120");
  // A fatal check, because back() on an empty list is undefined.
  ASSERT_FALSE(platform.messageBoxes().empty());
  const HeadlessPlatform::Box& box = platform.messageBoxes().back();
  EXPECT_EQ(box.text, "Time:  345\r\nScore: 120");
  EXPECT_EQ(box.title, "Tolvarin");
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.icon, MessageIcon::None);
  // The end empties the items but leaves the score, which the message has just reported.
  EXPECT_TRUE(game.Items.empty());
  EXPECT_EQ(game.Score, 120);
  EXPECT_FALSE(platform.music().playing);
}

TEST_F(EndItTest, TwelfthClickEndsTheGame) {
  game.Tries = 3;
  // Eleven clicks only raise the counter, so they can be called directly without anything to serve
  // frames.
  for (int i = 0; i < 11; ++i) Click(game);
  EXPECT_EQ(game.XCnt, 11);
  EXPECT_FALSE(platform.ended().has_value());
  // Through the window: the click is handled as the turn presents its frame.
  platform.queueEvent({WindowEventType::Click, 0});
  EXPECT_THROW(RunTurn(game), GameOver);
  ASSERT_TRUE(platform.ended().has_value());
  EXPECT_EQ(platform.ended()->reason, static_cast<int>(EndReason::TwelfthClick));
}

// The shrine leaves XCnt at the number of season flags handed in: clicks count on.
TEST_F(EndItTest, ClicksCountOnFromTheShrine) {
  game.XCnt = 4;
  // 4 + 7 = 11, still one short. The next click makes twelve and ends the game, so it is run as
  // frames like EndIt itself.
  for (int i = 0; i < 7; ++i) Click(game);
  EXPECT_FALSE(platform.ended().has_value());
  EXPECT_THROW(RunFrames(game, testing::AsFrames([&] { Click(game); })), GameOver);
  ASSERT_TRUE(platform.ended().has_value());
  EXPECT_EQ(platform.ended()->reason, static_cast<int>(EndReason::TwelfthClick));
}

// The whole program: a quit ends the run with exit status 0 and the final message.
TEST(EndOfRun, QuitEndsTheProgramCleanly) {
  testing::FixtureWorld world;
  const std::string dir = world.write();
  const std::string script = dir + "/quit.txt", dump = dir + "/end.json";
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before the program starts and reads it.
  std::ofstream(script) << "3 char q\n5 char Y\n9 char n\n";
  const testing::RunResult run = testing::RunGame("--headless --seed 1 --no-save --data " + dir +
                                                  " --script " + script + " --dump " + dump);
  EXPECT_EQ(run.status, 0) << run.output;
  std::ifstream in(dump);
  const auto j = nlohmann::json::parse(in);
  // The run stops at the "Y" of turn 5, so the script's line for turn 9 is never reached.
  EXPECT_EQ(j["Turn"], 5);
  EXPECT_EQ(j["State"], 6);
  ASSERT_TRUE(j["Ended"].is_object());
  EXPECT_EQ(j["Ended"]["Reason"], 1);
  // The time is taken from the dump itself, as it differs from Turn: the frame counter stands
  // still while the quit prompt is up.
  EXPECT_EQ(j["Ended"]["Message"], "Time:  " + std::to_string(j["FrameCount"].get<int>()) + "\r\nScore: 0");
  EXPECT_EQ(j["Items"].size(), 0u);
}

}  // namespace
}  // namespace tolvarin
