/*
 * Checks the fixed table of creature starts and PlaceCreatures, which brings the creatures of one
 * map to life. Row and slot are taken to share an index: rows 58 to 61 belong to map 62, and
 * placing that map fills game.Creatures[60]. PlaceCreatures also sets a flag for map 73.
 */
#include "rules/world/creature_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "game/game.h"
#include "support/recording_platform.h"

namespace tolvarin {
namespace {

TEST(CreatureTable, HoldsAllRowsSortedByMap) {
  const auto table = CreatureTable();
  ASSERT_EQ(table.size(), 108u);
  // Equal neighbours pass, as a map may have several rows: the 108 rows cover 44 maps.
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                             [](const CreatureStart& a, const CreatureStart& b) { return a.map < b.map; }));
  std::set<int> maps;
  std::set<std::tuple<int, int, int>> cells;
  for (const CreatureStart& c : table) {
    maps.insert(c.map);
    // The map is part of the key, as creatures on different maps may start at the same x and y.
    cells.insert({c.map, c.x, c.y});
    EXPECT_TRUE(c.x >= 0 && c.x < 120 && c.y >= 0 && c.y < 90);
    EXPECT_TRUE(c.waveKind >= WaveKind::Extinguisher && c.waveKind <= WaveKind::FreezeBeam);
    EXPECT_LE(c.kind, CreatureKind::ColumnTracker);
  }
  EXPECT_EQ(maps.size(), 44u);
  EXPECT_EQ(cells.size(), 108u);  // no two share a starting cell
  EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const CreatureStart& c) { return c.map == 17; }), 9);
  // Spot checks across the table.
  auto row = [&](int k) {
    return std::tuple(int{table[k].map}, int{table[k].x}, int{table[k].y}, table[k].waveKind, table[k].kind);
  };
  EXPECT_EQ(row(0), std::tuple(0, 61, 79, WaveKind::ShockWave, CreatureKind::Turret));
  EXPECT_EQ(row(9), std::tuple(17, 21, 63, WaveKind::ShockWave, CreatureKind::Stalker));
  EXPECT_EQ(row(53), std::tuple(61, 47, 30, WaveKind::FreezeBeam, CreatureKind::Turret));
  EXPECT_EQ(row(91), std::tuple(79, 66, 87, WaveKind::FreezeBeam, CreatureKind::ColumnTracker));
  EXPECT_EQ(row(107), std::tuple(103, 76, 50, WaveKind::Napalm, CreatureKind::ColumnTracker));
  // The scan for map 62 handles 58..61 and stops at 62.
  EXPECT_EQ(table[57].map, 61);
  EXPECT_EQ(table[58].map, 62);
  EXPECT_EQ(table[61].map, 62);
  EXPECT_EQ(table[62].map, 63);
}

TEST(CreatureTable, PlacementRevivesAndKeepsDir) {
  testing::RecordingPlatform platform;
  Game game(platform);
  Creature& c = game.Creatures[60];
  // Each value set here except Dir differs from what map 62 gives, so a field that is not copied
  // shows up; Dir must come through as Down.
  c = {1, 2, 3, Direction::Down, WaveKind::Extinguisher, false, CreatureKind::Turret};
  PlaceCreatures(game, 61);
  EXPECT_FALSE(c.Alive);  // another map's step leaves it alone
  PlaceCreatures(game, 62);
  EXPECT_EQ(c.X, 72);
  EXPECT_EQ(c.Y, 27);
  EXPECT_EQ(c.Map, 62);
  EXPECT_TRUE(c.Alive);
  EXPECT_EQ(c.WaveKind, WaveKind::FreezeBeam);
  EXPECT_EQ(c.Kind, CreatureKind::Stalker);
  EXPECT_EQ(c.Dir, Direction::Down);
}

TEST(CreatureTable, OnlyMap73SetsItsQRPair) {
  testing::RecordingPlatform platform;
  Game game(platform);
  // One count after this run covers the 104 other maps, and the later count of 1 shows that map 73
  // sets no SwapQR flag but its own.
  for (int m = 0; m < 105; ++m)
    if (m != 73) PlaceCreatures(game, m);
  EXPECT_EQ(std::count(game.SwapQR.begin(), game.SwapQR.end(), true), 0);
  PlaceCreatures(game, 73);
  EXPECT_TRUE(game.SwapQR[73]);
  EXPECT_EQ(std::count(game.SwapQR.begin(), game.SwapQR.end(), true), 1);
  EXPECT_FALSE(game.SwapOP[73] || game.SwapST[73]);
}

}  // namespace
}  // namespace tolvarin
