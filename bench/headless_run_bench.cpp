// A headless scripted run without shots, as the outside tests drive the game: whole
// main-loop turns with the player walking in all four directions and crossing map
// edges on a fixture world.
#include <benchmark/benchmark.h>

#include <climits>
#include <string>
#include <vector>

#include "fronts/headless/headless_platform.h"
#include "fronts/headless/script.h"
#include "game/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/fixture_world.h"

namespace {

using namespace tolvarin;

constexpr int kLegTurns = 1000;  // turns per direction
constexpr int kScriptTurns = 400 * kLegTurns;

// Up, Left, Down, Right in turn, each held for one leg: long enough to walk off a
// map and scroll into the next one.
std::vector<ScriptEvent> WalkingScript() {
  const int keys[] = {38, 37, 40, 39};
  std::vector<ScriptEvent> script;
  for (int leg = 0; leg < kScriptTurns / kLegTurns; ++leg) {
    const int turn = 1 + leg * kLegTurns;
    if (leg > 0) script.push_back({turn, ScriptVerb::Release, keys[(leg - 1) % 4]});
    script.push_back({turn, ScriptVerb::Hold, keys[leg % 4]});
  }
  script.push_back({kScriptTurns, ScriptVerb::Release, keys[0]});
  return script;
}

void BM_HeadlessScriptedRun(benchmark::State& state) {
  testing::FixtureWorld world;  // open floor "4" on every map
  HeadlessPlatform platform;
  platform.setTurnLimit(INT_MAX);
  const std::vector<ScriptEvent> script = WalkingScript();
  platform.setScript({script, {}});
  Game game(platform);
  game.paths.dataDir = world.write();
  StartGame(game);
  // The creatures the game places on its maps would throw at the walker on open
  // floor until the tries run out; the bench times walking and crossing alone.
  for (Creature& c : game.Creatures) c.Alive = false;
  const int startMap = game.CurMap;
  int crossings = 0;
  for (auto _ : state) {
    // The script's last line would end the run: start it over.
    if (game.Turn == kScriptTurns) {
      game.Turn = 0;
      platform.setScript({script, {}});
    }
    const int map = game.CurMap;
    RunTurn(game);
    crossings += game.CurMap != map;
  }
  benchmark::DoNotOptimize(startMap);
  state.counters["turns_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["map_changes"] = crossings;
}
BENCHMARK(BM_HeadlessScriptedRun)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
