// Closing the game window quits the way the game's own quit does: the final
// time-and-score box shows before the run ends.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "state/game_over.h"
#include "support/fixture_world.h"

namespace tolvarin {
namespace {

TEST(WindowClose, EndsTheGameThroughItsQuitWithTheFinalBox) {
  testing::FixtureWorld world;
  HeadlessPlatform platform;
  Game game{platform};
  game.paths.dataDir = world.write();
  platform.setTurnLimit(INT_MAX);
  StartGame(game);
  RunTurn(game);
  game.State = DisplayState::QuitPrompt;  // even under the quit prompt
  game.Score = 40;
  platform.queueEvent({WindowEventType::Close, 0});
  std::optional<EndReason> reason;
  try {
    RunTurn(game);
  } catch (const GameOver& over) {
    reason = over.reason;
  }
  EXPECT_EQ(reason, EndReason::Quit);
  ASSERT_EQ(platform.messageBoxes().size(), 1u);
  EXPECT_EQ(platform.messageBoxes()[0].text, "Time:  " + std::to_string(game.FrameCount) + "\r\nScore: 40");
  ASSERT_TRUE(platform.ended().has_value());
  EXPECT_EQ(platform.ended()->reason, static_cast<int>(EndReason::Quit));
  EXPECT_EQ(game.Tries, 3);  // a quit costs no try, it ends the game
}

}  // namespace
}  // namespace tolvarin
