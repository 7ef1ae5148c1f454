// The soak run's invariants and a short soak on the shipped world; the long runs
// are in scripts/ci-extra.sh.
#include <gtest/gtest.h>

#include <functional>

#include "fronts/headless/headless_platform.h"
#include "soak/invariants.h"
#include "soak/soak_run.h"

namespace tolvarin::soak {
namespace {

TEST(SoakInvariants, EachBrokenRuleIsNamed) {
  const struct {
    const char* expected;
    std::function<void(Game&)> breakIt;
  } cases[] = {
      {"outside the grid", [](Game& g) { g.Player.X = 120; }},
      {"outside the grid", [](Game& g) { g.Player.Y = -1; }},
      {"ViewX is 81", [](Game& g) { g.ViewX = 81; }},
      {"ViewY is 61", [](Game& g) { g.ViewY = 61; }},
      {"both rides", [](Game& g) { g.OnRideA = g.OnRideB = true; }},
      {"creature 5 (map 2) comes after creature 4 (map 3)",
       [](Game& g) {
         for (int i = 0; i < kCreatureCount; ++i) g.Creatures[i].Map = i < 5 ? 3 : 2;
       }},
      {"active wave 9 is outside",
       [](Game& g) { g.Waves[9] = {-1, 4, 0, Direction::Left, false, WaveKind::Extinguisher, true}; }},
      {"Tries is 255", [](Game& g) { g.Tries = 255; }},  // one try taken too many
  };
  for (const auto& c : cases) {
    HeadlessPlatform platform;
    Game game(platform);
    game.Player = {119, 89};
    game.ViewX = 80;
    game.ViewY = 60;
    game.Tries = 3;
    game.Waves[0] = {0, 0, 0, Direction::Left, false, WaveKind::Extinguisher, true};
    game.Waves[1] = {-1,   -1, 0, Direction::Left, false, WaveKind::Extinguisher,
                     false};  // an idle wave may stand anywhere
    ASSERT_EQ(BrokenInvariant(game), "");
    c.breakIt(game);
    EXPECT_NE(BrokenInvariant(game).find(c.expected), std::string::npos)
        << c.expected << " / " << BrokenInvariant(game);
  }
}

TEST(Soak, ShortRandomPlayOnTheShippedWorldKeepsEveryInvariantAndRepeats) {
  for (const uint64_t seed : {1u, 2u}) {
    const SoakResult first = RunSoak(TOLVARIN_BUILD_DATA_DIR, seed, 3000);
    ASSERT_TRUE(first.ok) << "seed " << seed << " turn " << first.failedTurn << ": " << first.problem;
    EXPECT_EQ(first.turns, 3000);
    // The input is not idle: keys, commands and the quit prompt all happen.
    EXPECT_GT(first.script.size(), 30u);
    const SoakResult again = RunSoak(TOLVARIN_BUILD_DATA_DIR, seed, 3000);
    EXPECT_EQ(again.script, first.script);
    EXPECT_EQ(again.games, first.games);
  }
}

}  // namespace
}  // namespace tolvarin::soak
