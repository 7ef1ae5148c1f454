// The window front shows every presented frame for a refresh of its own, so a
// crossing between maps slides for its 45 steps instead of cutting to the new map.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "fronts/sdl/sdl_front.h"
#include "game/game.h"
#include "player/open_floor.h"
#include "rules/view/tint.h"
#include "shell/game_loop.h"
#include "shell/key_input.h"
#include "shell/present.h"

namespace tolvarin {
namespace {

template <typename F>
double Seconds(F&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(SdlCrossingPace, ACrossingSlidesForThreeQuartersOfASecondMoreThanItsBanner) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlOptions options;
  options.windowed = true;
  std::string error;
  const std::unique_ptr<SdlFront> front = SdlFront::Open(options, error);
  ASSERT_TRUE(front) << error;
  ASSERT_TRUE(front->video().openDisplay());
  Game game(front->ports());
  testing::LayOpenFloor(game);
  game.KeysLive = true;

  game.Banner = "Initializa Plains";
  game.State = DisplayState::Banner;
  const double bannerAlone = Seconds([&] { RunFrames(game, ShowBanner(game)); });

  game.CurMap = 2;
  game.Player = {118, 40};
  game.ViewX = 80;
  game.State = DisplayState::Play;
  const double crossing = Seconds([&] {
    RunFrames(game, KeyDown(game, VirtualKey::Right, 0));  // right, onto the edge
    RunFrames(game, ShowBanner(game));
  });
  ASSERT_EQ(game.CurMap, 3) << "the crossing took place";
  RecordProperty("crossing_beyond_banner_ms", static_cast<int>((crossing - bannerAlone) * 1000));
  // 45 steps at 60 Hz are 0.75 s.
  EXPECT_GT(crossing - bannerAlone, 0.6) << "banner " << bannerAlone << " s, crossing " << crossing << " s";
  EXPECT_LT(crossing - bannerAlone, 1.5);
}

}  // namespace
}  // namespace tolvarin
