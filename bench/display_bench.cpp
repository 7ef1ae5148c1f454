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

// The shaped look at its worst: every code a ground of its own, seven grounds that
// draw edges, some codes things, every mask pixel set, so nearly every cell has edges of several
// grounds over it. With the cache kept (range 1) the figure is a frame of play;
// cleared every frame (range 2) it is a frame that draws every cell anew.
void ShapedGround(Game& game, std::mt19937& rng) {
  GroundLook& g = game.Ground;
  g.look = Look::Shaped;
  g.table.kinds = {{"fixed", 1000, EdgeShape::None, false}, {"floor", 10, EdgeShape::None, false}};
  for (int k = 1; k <= kEdgeShapeCount; ++k)
    g.table.kinds.push_back({"ground", 10 + 10 * k, static_cast<EdgeShape>(k), k % 2 == 0});
  for (auto& style : g.table.kindOf)
    for (uint8_t& kind : style) kind = static_cast<uint8_t>(1 + rng() % (kEdgeShapeCount + 1));
  for (auto& style : g.table.variants) style.fill(3);
  // Every fifth code a thing, so thin seams, wide seams and edges all meet.
  for (auto& style : g.table.thing)
    for (std::size_t code = 0; code < style.size(); ++code) style[code] = code % 5 == 0;
  g.EdgeSheet = Surface(4 * 16 * kEdgeShapeCount, 16 * kGroundStyles * kEdgeRowSets);
  g.VariantSheet = Surface(2048, 240);
  FillSheet(g.EdgeSheet, rng);
  FillSheet(g.VariantSheet, rng);
}

void BM_DisplayFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  platform.setWantsPixels(true);
  Game game(platform);
  std::mt19937 rng(7);
  game.TileSheet = Surface(2048, 160);
  game.SpriteSheet = Surface(64, 32);
  game.ExplosionSheet = Surface(400, 64);
  FillSheet(game.TileSheet, rng);
  FillSheet(game.SpriteSheet, rng);
  FillSheet(game.ExplosionSheet, rng);
  game.Canvas = Surface(672, 512);
  game.Primary = Surface(640, 480);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) game.Tiles.setChar(7, y, x, static_cast<char>(32 + rng() % 90));
  game.CurMap = 7;
  game.ViewX = 37;
  game.ViewY = 22;
  game.Player = {57, 37};
  game.Moving = game.ViewMoved = true;
  game.StepOffset = 8;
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
  if (state.range(0) > 0) ShapedGround(game, rng);
  for (auto _ : state) {
    if (state.range(0) == 2) game.Ground.cache.clear();
    for (Explosion& e : game.Explosions)
      if (e.Frame == 0) e = {60, 40, 1};
    DrawViewport(game, 40, 30, 16, 16, game.TileSheet, game.Canvas);
    AdvanceExplosions(game);
    RunFrames(game, blt(game));
    benchmark::DoNotOptimize(platform.lastFrame().pixels.data());
  }
}
// 0 classic, 1 shaped, 2 shaped drawn anew every frame.
BENCHMARK(BM_DisplayFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
