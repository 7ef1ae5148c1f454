// The soak run's invariants and a short soak on the shipped world; the long runs
// are in scripts/ci-extra.sh.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "fronts/headless/headless_platform.h"
#include "rules/world/area_table.h"
#include "soak/invariants.h"
#include "soak/soak_run.h"
#include "soak/walkthrough_starts.h"
#include "support/run_game.h"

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

namespace fs = std::filesystem;

const std::string kWalkthrough = std::string(TOLVARIN_SOURCE_DIR) + "/tests/walkthrough/win.txt";

// A folder of the test's own for the saves the walkthrough makes.
struct TempFolder {
  fs::path path;
  explicit TempFolder(const std::string& name)
      : path(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

TEST(SoakFromTheWalkthrough, EveryAreaHasAStartAndRandomPlayFromEachKeepsEveryInvariant) {
  const TempFolder saves("tolvarin-soak-starts");
  const WalkthroughScript script(kWalkthrough);
  std::set<std::string> areas;
  int starts = 0, crossed = 0;
  PlayWalkthrough(TOLVARIN_BUILD_DATA_DIR, saves.path.string(), script, [&](const WalkthroughStart& at) {
    EXPECT_EQ(at.game->game.CurMap, at.map);
    EXPECT_EQ(at.index, starts);
    ++starts;
    areas.insert(AreaName(at.map));
    const SoakResult r = RunSoak([&](int) { return std::make_unique<SoakGame>(*at.game); }, at.index, 1000);
    EXPECT_TRUE(r.ok) << "start " << at.index << " (map " << at.map << ") turn " << r.failedTurn << ": "
                      << r.problem;
    // The walkthrough's keys are let go and the random ones steer: the player moves.
    EXPECT_GE(r.cells.count(), 2u) << "start " << at.index << " (map " << at.map << ")";
    crossed += r.maps > 0;
    return r.ok;
  });
  std::set<std::string> all;
  for (const AreaRow& row : AreaTable()) all.insert(Latin1ToUtf8(row.name));
  EXPECT_EQ(areas, all);
  // One map a start at the least; the walkthrough reaches all but two.
  EXPECT_GE(starts, static_cast<int>(all.size()));
  // Measured: from about 60 of the 102 starts the play reaches another map within its 1000 turns.
  EXPECT_GT(crossed, starts / 4);
}

// A game played from a start is what the game itself plays from the script the
// soak writes for it: a failure's script shows the failure.
TEST(SoakFromTheWalkthrough, AGameFromAStartReplaysInTheGameAndRepeats) {
  const TempFolder work("tolvarin-soak-replay");
  const WalkthroughScript script(kWalkthrough);
  // The lake's first map, well into the walkthrough, with its rides and timed crossings.
  WalkthroughStart at;
  std::unique_ptr<SoakGame> startGame;
  PlayWalkthrough(TOLVARIN_BUILD_DATA_DIR, work.path.string(), script, [&](const WalkthroughStart& s) {
    if (AreaName(s.map) != "Hexadiemme Lake") return true;
    at = s;
    startGame = std::make_unique<SoakGame>(*s.game);
    at.game = startGame.get();
    return false;
  });
  ASSERT_TRUE(startGame);
  // Seed 1 as tolvarin-soak plays it: its first keys are not the walkthrough's held
  // Left, so the replay also shows whether that key was let go.
  auto play = [&] {
    return RunSoak([&](int) { return std::make_unique<SoakGame>(*at.game); }, StartInputSeed(1, at.index),
                   3000);
  };
  const SoakResult r = play();
  ASSERT_TRUE(r.ok) << r.problem;
  ASSERT_TRUE(r.last) << "the last game ended on the last turn";
  const Game& end = r.last->game;
  const SoakResult again = play();
  EXPECT_EQ(again.script, r.script);
  ASSERT_TRUE(again.last);
  EXPECT_EQ(again.last->game.Turn, end.Turn);

  const fs::path replay = work.path / "replay.txt", dump = work.path / "replay.json";
  {
    std::ofstream out(replay);
    for (const std::string& line : ReplayScript(script, at, r.script, end.Turn, dump.string()))
      out << line << "\n";
  }
  fs::create_directories(work.path / "replay");
  const testing::RunResult run =
      testing::RunGame(std::string(kReplayOptions) + " --data " + TOLVARIN_BUILD_DATA_DIR + " --save-dir " +
                       (work.path / "replay").string() + " --script " + replay.string());
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_EQ(state["Turn"], end.Turn);
  EXPECT_EQ(state["CurMap"], end.CurMap);
  EXPECT_EQ(state["Player"][0], static_cast<int>(end.Player.X));
  EXPECT_EQ(state["Player"][1], static_cast<int>(end.Player.Y));
  EXPECT_EQ(state["Tries"], end.Tries);
  EXPECT_EQ(state["Score"], end.Score);
  EXPECT_EQ(state["Items"], nlohmann::json(end.Items));
  EXPECT_EQ(state["FrameCount"], end.FrameCount);
}

}  // namespace
}  // namespace tolvarin::soak
