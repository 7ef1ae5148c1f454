// One whole frame as the window sees it: the viewport drawn onto the canvas, then
// presented with a tint lookup.
#include <benchmark/benchmark.h>

#include <random>

#include "display/display_setup.h"
#include "display/viewport.h"
#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/sim/explosions.h"
#include "rules/view/tint.h"
#include "shell/game_loop.h"
#include "shell/present.h"

namespace {

using namespace tolvarin;

// Masking to 24 bits leaves the top byte of each pixel zero. The generator comes by reference, so
// each sheet continues the random sequence where the one before it stopped.
void FillSheet(Surface& s, std::mt19937& rng) {
  for (uint32_t& p : s.pixels) p = rng() & 0xFFFFFF;
}

void BM_DisplayFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  platform.setWantsPixels(true);
  Game game(platform);
  // The fixed seed gives the same sheets and the same tiles in each run, so timings can be
  // compared.
  std::mt19937 rng(7);
  game.TileSheet = Surface(2048, 160);
  game.SpriteSheet = Surface(64, 32);
  game.ExplosionSheet = Surface(400, 64);
  FillSheet(game.TileSheet, rng);
  FillSheet(game.SpriteSheet, rng);
  FillSheet(game.ExplosionSheet, rng);
  game.Canvas = Surface(672, 512);
  game.Primary = Surface(640, 480);
  // 32 plus a remainder of 0 to 89 gives the characters 32 to 121, all printable.
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) game.Tiles.setChar(7, y, x, static_cast<char>(32 + rng() % 90));
  game.CurMap = 7;
  game.ViewX = 37;
  game.ViewY = 22;
  game.Player = {57, 37};
  game.Moving = game.ViewMoved = true;
  game.StepOffset = 8;
  // The first value runs 40, 42 and so on up to 62, and k % 4 repeats the directions after four
  // creatures.
  for (int k = 0; k < 12; ++k)
    game.Creatures[k] = {static_cast<float>(40 + k * 2),
                         30,
                         7,
                         kDirections[k % 4],
                         WaveKind::Extinguisher,
                         true,
                         CreatureKind::Turret};
  for (int k = 0; k < kWaveCount; ++k)
    game.Waves[k] = {static_cast<float>(45 + k), 40, 7, Direction::Left, false, kWaveKinds[k % 4], true};
  game.GammaSupported = true;
  SetupGamma(game);
  SetGamma(game, -20, -18, -20);
  game.Loaded = true;
  for (auto _ : state) {
    // Refills the slots whose Frame is 0 before each draw, the first included, so the load of
    // explosions does not die away over the iterations.
    for (Explosion& e : game.Explosions)
      if (e.Frame == 0) e = {60, 40, 1};
    DrawViewport(game, 40, 30, 16, 16, game.TileSheet, game.Canvas);
    AdvanceExplosions(game);
    RunFrames(game, blt(game));
    // Counts the pixels as used, so the compiler cannot drop the work behind them.
    benchmark::DoNotOptimize(platform.lastFrame().pixels.data());
  }
}
BENCHMARK(BM_DisplayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
