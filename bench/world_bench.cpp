// Loading the whole world: 105 full map files, at start-up and after a lost try.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "shell/game.h"
#include "support/fixture_world.h"
#include "support/recording_platform.h"
#include "world/world_loader.h"

namespace {

using tolvarin::testing::FixtureWorld;

// Maps that look like real ones: mixed tiles, a few signs and pickups per map.
FixtureWorld& BenchWorld() {
  static FixtureWorld* world = [] {
    auto* w = new FixtureWorld;
    std::mt19937 rng(42);
    const std::string tiles = "0000004444449.-=ABCDabcd1235;{2:vwxy<>OPQRSTUVWXYZ^`_#+,@[]%&'opqrst";
    for (int m = 0; m < 105; ++m) {
      for (int y = 0; y < 90; ++y) {
        std::string line;
        for (int x = 0; x < 120; ++x) {
          const unsigned r = rng() % 10000;
          if (r < 20) {  // about 20 signs and 3 pickups per map
            line += "?This sign has something to say@";
          } else if (r < 23) {
            line += "!Red Key@";
          } else {
            line += tiles[rng() % tiles.size()];
          }
        }
        w->setLine(m, y, line);
      }
    }
    w->write();
    return w;
  }();
  return *world;
}

void LoadWorldBench(benchmark::State& state, bool reload) {
  tolvarin::testing::RecordingPlatform platform;
  tolvarin::Game game(platform);
  game.paths.dataDir = BenchWorld().dir();
  tolvarin::LoadWorld(game);
  game.Loaded = reload;
  for (auto _ : state) {
    tolvarin::LoadWorld(game);
    platform.music.clear();
    benchmark::ClobberMemory();
  }
  state.counters["tiles_bytes"] = static_cast<double>(game.Tiles.memoryBytes());
  state.counters["marks"] = game.MarkCount;
}

void BM_LoadWorldFirst(benchmark::State& state) {
  LoadWorldBench(state, false);
}
void BM_LoadWorldReload(benchmark::State& state) {
  LoadWorldBench(state, true);
}

}  // namespace

BENCHMARK(BM_LoadWorldFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWorldReload)->Unit(benchmark::kMillisecond);

// The bench target links no main of its own.
