// Loading the whole world: 105 full map files, at start-up and after a lost try.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "game/game.h"
#include "platform/media/regular_file.h"
#include "rules/world/area_table.h"
#include "rules/world/world_loader.h"
#include "support/fixture_world.h"
#include "support/recording_platform.h"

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

// The floor under loading: only reading the bytes of the same 105 files. The
// loads above are judged as a ratio to this, which cancels the machine's speed.
void BM_ReadWorldBytes(benchmark::State& state) {
  const std::string dir = BenchWorld().dir();
  std::string file;
  file.reserve(1 << 15);
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (int m = 0; m < 105; ++m) {
      const std::string path = dir + "/" + tolvarin::MapFileName(m);
      if (!tolvarin::ReadRegularFile(path, 1024 * 1024, file).empty()) state.SkipWithError("unreadable map");
      bytes = file.size();
      benchmark::DoNotOptimize(file.data());
    }
    benchmark::ClobberMemory();
  }
  state.counters["last_file_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_ReadWorldBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWorldFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWorldReload)->Unit(benchmark::kMillisecond);

// The bench target links no main of its own.
