// One whole turn of the simulation on a busy map, on the main loop's schedule:
// both rides, the hazards, the timed tiles, ten waves in flight and six creatures.
#include <benchmark/benchmark.h>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/sim/creatures.h"
#include "rules/sim/rides_hazards.h"
#include "rules/sim/timed_tiles.h"
#include "rules/sim/waves.h"
#include "rules/world/creature_placement.h"

namespace {

using namespace tolvarin;

// Map 19 has both rides and six creatures; its waves are re-armed whenever they stop.
constexpr int16_t kBusyMap = 19;

void ArmWaves(Game& game) {
  for (int i = 0; i < kWaveCount; ++i) {
    Wave& w = game.Waves[i];
    if (w.Active) continue;
    w = Wave{static_cast<float>(20 + 8 * i),
             static_cast<float>(10 + 7 * i),
             kBusyMap,
             kDirections[i % 4],
             i < 3,
             kWaveKinds[i % 4],
             true};
  }
}

void BM_SimulationTurn(benchmark::State& state) {
  HeadlessPlatform platform;
  Game game(platform);
  for (int m = 0; m < kMapCount; ++m)
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) game.Tiles.setChar(m, y, x, (x * 7 + y * 3) % 997 == 0 ? '^' : '0');
  for (int m = 0; m < kMapCount; ++m) PlaceCreatures(game, m);
  game.CurMap = kBusyMap;
  game.Player = {5, 5};
  game.Tries = 255;
  for (auto _ : state) {
    ArmWaves(game);
    ++game.FrameCount;
    game.RideA = RideAPos(game, game.FrameCount, game.CurMap);
    game.RideB = RideBPos(game, game.FrameCount, game.CurMap);
    benchmark::DoNotOptimize(HazardAt(game));
    // The main loop's schedule: the timers on their frames, waves on two frames of
    // five and the creatures on one.
    const int32_t f = game.FrameCount;
    if (f % 30 == 0) ToggleXY(game, game.CurMap);
    if (f % 75 == 0) SinkCycle(game, game.CurMap);
    if (f % 100 == 0) benchmark::DoNotOptimize(SpreadFire(game, game.CurMap));
    if (f % 5 == 1 || f % 5 == 4) benchmark::DoNotOptimize(MoveWaves(game));
    if (f % 5 == 3) benchmark::DoNotOptimize(MoveCreatures(game, game.CurMap));
    // Fire spreads over the map as the benchmark runs: start from the same world.
    if (game.FrameCount % 2000 == 0) {
      state.PauseTiming();
      for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x)
          game.Tiles.setChar(kBusyMap, y, x, (x * 7 + y * 3) % 997 == 0 ? '^' : '0');
      for (int m = 0; m < kMapCount; ++m) PlaceCreatures(game, m);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SimulationTurn)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
