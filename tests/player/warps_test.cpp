/*
 * Checks where doors, stairs and holes take the player, and which of them also change the banner,
 * music, tint and tile style. The tests lay a cell under the player, run Arrive and compare
 * CurMap, NextMap and the area's settings with a table row. The player's place on the grid stays
 * (60, 45) through every door, stair and fall checked. Doors and stairs can share one game if the
 * changed fields are put back, but falls depend on tiles laid on several maps and take a new game
 * for each row.
 */
#include "rules/player/warps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "player/open_floor.h"
#include "rules/player/arrival.h"
#include "rules/sim/rides_hazards.h"
#include "shell/game_loop.h"
#include "state/game_over.h"
#include "support/as_frames.h"

namespace tolvarin {
namespace {

// The player stands in the middle of open floor; the music has been playing
// "start.mid" once, with no tint and tile style 9, so every change shows.
class MapChangeTest : public ::testing::Test {
 protected:
  MapChangeTest() {
    g.paths.dataDir = "/data";
    g.TileStyle = 9;
    // No row of the tables has a move that sets NextMap to 99, so finding 99 afterwards means it
    // was left alone.
    g.NextMap = 99;
    t.platform.audio().musicLoad("/data/start.mid");
    t.platform.audio().musicSetRepeats(1);
    t.platform.audio().musicPlay();
  }
  void arriveOn(int map, std::string_view cell) {
    g.CurMap = static_cast<int16_t>(map);
    // put() writes on the current map, so CurMap has to be set before it. The whole text is laid,
    // but Arrive gets its first character only.
    t.put(0, 0, cell);
    Arrive(g, cell.substr(0, 1));
  }
  // Compares with the values set in the constructor, so it holds only while the test itself has
  // not changed them or has put them back.
  void expectUnchangedMusicTintAndStyle() const {
    EXPECT_EQ(t.platform.music().piece, "start.mid");
    EXPECT_EQ(t.platform.music().repeats, 1);
    EXPECT_EQ(g.Tint.R, 0);
    EXPECT_EQ(g.Tint.G, 0);
    EXPECT_EQ(g.Tint.B, 0);
    EXPECT_EQ(g.TileStyle, 9);
  }

  testing::OpenFloorGame t;
  Game& g = t.game;
};

struct WarpCase {
  int from, to;
  const char* banner;
  const char* music;  // nullptr: banner only
  // Tint and style are read only when the row names a piece of music; in the banner-only rows the
  // zeros are fillers.
  int r, gr, b;
  int style;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WarpCase. A failing row is then shown as, for example, "1 to 2" instead of raw bytes.
void PrintTo(const WarpCase& c, std::ostream* os) {
  *os << c.from << " to " << c.to;
}

class WarpDoorTest : public MapChangeTest, public ::testing::WithParamInterface<WarpCase> {};

TEST_P(WarpDoorTest, LeadsToItsMapAndEntersTheArea) {
  const WarpCase& c = GetParam();
  arriveOn(c.from, " ");
  EXPECT_EQ(g.CurMap, c.to);
  // NextMap receives the map just left: the door from 1 to 2 leaves 1 there.
  EXPECT_EQ(g.NextMap, c.from);
  EXPECT_TRUE(SamePos(g.Player, {60, 45}));
  EXPECT_EQ(g.Banner, c.banner);
  EXPECT_EQ(g.State, DisplayState::Banner);
  // The doors between 25 and 29 and between 58 and 60 stay within one area: the banner shows
  // again, but the music plays on and tint and style keep their old values.
  if (c.music == nullptr) {
    expectUnchangedMusicTintAndStyle();
    return;
  }
  EXPECT_EQ(t.platform.music().piece, c.music);
  EXPECT_EQ(t.platform.music().repeats, -1);
  EXPECT_TRUE(t.platform.music().playing);
  EXPECT_EQ(g.Tint.R, c.r);
  EXPECT_EQ(g.Tint.G, c.gr);
  EXPECT_EQ(g.Tint.B, c.b);
  EXPECT_EQ(g.TileStyle, c.style);
}

// Every door of the world.
INSTANTIATE_TEST_SUITE_P(
    AllDoors, WarpDoorTest,
    ::testing::Values(WarpCase{1, 2, "Jusk Hills Zone", "heights.mid", 0, 0, 0, 0},
                      WarpCase{2, 1, "Initializa Plains", "adventure.mid", 0, 0, 0, 0},
                      WarpCase{5, 10, "Port Grier", "blizz.mid", 0, 0, 0, 1},
                      WarpCase{10, 5, "Jusk Hills Zone", "heights.mid", 0, 0, 0, 0},
                      WarpCase{17, 18, "Wallway Mines", "tunnel.mid", 0, 0, 0, 2},
                      WarpCase{18, 17, "Port Grier", "blizz.mid", 0, 0, 0, 2},
                      WarpCase{21, 22, "N\xF8jabroq Mountain", "snow.mid", -15, 15, 5, 1},
                      WarpCase{22, 21, "Wallway Mines", "tunnel.mid", 0, 0, 0, 2},
                      WarpCase{25, 29, "N\xF8jabroq Mountain", nullptr, 0, 0, 0, 0},
                      WarpCase{29, 25, "N\xF8jabroq Mountain", nullptr, 0, 0, 0, 0},
                      WarpCase{30, 32, "Hexadiemme Lake", "icebeach.mid", 11, 0, 0, 3},
                      WarpCase{32, 30, "N\xF8jabroq Mountain", "snow.mid", -15, 15, 5, 1},
                      WarpCase{33, 46, "Coineque di Pyreth Swamp", "jungilis.mid", -20, -18, -20, 0},
                      WarpCase{37, 40, "Coineque di Pyreth Swamp", "jungilis.mid", -20, -18, -20, 0},
                      WarpCase{40, 37, "Hexadiemme Lake", "icebeach.mid", 11, 0, 0, 3},
                      WarpCase{46, 33, "Hexadiemme Lake", "icebeach.mid", 11, 0, 0, 3},
                      WarpCase{47, 49, "D'boutit Peaks", "boutit~1.mid", 0, 0, 6, 1},
                      WarpCase{49, 47, "Coineque di Pyreth Swamp", "jungilis.mid", -20, -18, -20, 0},
                      WarpCase{58, 60, "D'boutit Peaks", nullptr, 0, 0, 0, 0},
                      WarpCase{60, 58, "D'boutit Peaks", nullptr, 0, 0, 0, 0},
                      WarpCase{63, 64, "Bundirec Grassland", "rockma~1.mid", 10, 10, 0, 4},
                      WarpCase{64, 63, "D'boutit Peaks", "boutit~1.mid", 0, 0, 6, 1},
                      WarpCase{69, 73, "Hiacojira Town", "japja.mid", 0, 12, 0, 3},
                      WarpCase{70, 74, "Hiacojira Town", "japja.mid", 0, 12, 0, 3},
                      WarpCase{73, 69, "Bundirec Grassland", "rockma~1.mid", 10, 10, 0, 4},
                      WarpCase{74, 70, "Bundirec Grassland", "rockma~1.mid", 10, 10, 0, 4},
                      WarpCase{76, 81, "Contraband Farms", "zerolith.mid", -22, -38, -22, 0},
                      WarpCase{77, 83, "Nickel Desert Island Towers", "crforest.mid", -8, -8, -8, 4},
                      WarpCase{81, 76, "Hiacojira Town", "japja.mid", 0, 12, 0, 3},
                      WarpCase{83, 77, "Contraband Farms", "zerolith.mid", -22, -38, -22, 0},
                      WarpCase{102, 103, "SFlag Shrine", "adventure.mid", 0, 0, 0, 0},
                      WarpCase{103, 102, "Amazing Cavern", "basis.mid", -22, -20, -20, 2}));

TEST_F(MapChangeTest, ADoorOnAMapWithoutAWarpDoesNothing) {
  // None of these is the starting map of a row in the door table. One game serves all four, so a
  // change made on one map would still show on the next.
  for (const int map : {0, 11, 50, 100}) {
    arriveOn(map, " ");
    EXPECT_EQ(g.CurMap, map);
    EXPECT_EQ(g.NextMap, 99);
    EXPECT_EQ(g.State, DisplayState::Play);
    expectUnchangedMusicTintAndStyle();
  }
}

struct StairsCase {
  const char* cell;
  // Usually next is the map left, as in 16 to 15 with next 16. Among maps 100 to 102 it is the map
  // entered instead: 101 to 100 leaves 100. A next of 99 means no move.
  int from, to, next;
  int style;  // -1: unchanged
};

TEST_F(MapChangeTest, StairsLeadToTheNeighbouringMap) {
  // The sign alone does not give the direction in map numbers: ">" goes from 16 down to 15 but
  // from 22 up to 23. Each staircase is therefore spelled out.
  const StairsCase cases[] = {
      {">", 16, 15, 16, 1},
      {">", 17, 16, 17, -1},
      {">", 22, 23, 22, -1},
      {">", 29, 30, 29, -1},
      {">", 34, 35, 34, -1},
      {">", 41, 40, 41, -1},
      {">", 83, 84, 83, -1},
      {">", 93, 94, 93, -1},
      {">", 101, 100, 100, -1},
      {">", 102, 101, 101, -1},
      {"<", 15, 16, 15, 2},
      {"<", 16, 17, 16, -1},
      {"<", 23, 22, 23, -1},
      {"<", 30, 29, 30, -1},
      {"<", 35, 34, 35, -1},
      {"<", 40, 41, 40, -1},
      {"<", 83, 82, 83, -1},
      {"<", 93, 92, 93, -1},
      {"<", 100, 101, 101, -1},
      {"<", 101, 102, 102, -1},
      // No stairs of that kind there: nothing.
      {">", 100, 100, 99, -1},
      {">", 30, 30, 99, -1},
      {">", 15, 15, 99, -1},
      {"<", 22, 22, 99, -1},
      {"<", 102, 102, 99, -1},
      {"<", 41, 41, 99, -1},
  };
  for (const StairsCase& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + " on " + std::to_string(c.from));
    // The first row sets style 1 and NextMap 16; without this reset the second row, which expects
    // style 9, would fail.
    g.TileStyle = 9;
    g.NextMap = 99;
    arriveOn(c.from, c.cell);
    EXPECT_EQ(g.CurMap, c.to);
    EXPECT_EQ(g.NextMap, c.next);
    EXPECT_EQ(g.TileStyle, c.style < 0 ? 9 : c.style);
    EXPECT_EQ(g.State, DisplayState::Play);
    EXPECT_TRUE(SamePos(g.Player, {60, 45}));
  }
  // Music and tint are not reset in the loop, so one look at the end covers all rows. The style
  // passes because the last row leaves 9; a row that sets a style must not be put last.
  expectUnchangedMusicTintAndStyle();
}

struct FallCase {
  const char* name;
  int from;
  const char* hole;
  int to;
  // 99 marks falls that leave NextMap as it was.
  int next;
  // Cells at the player's place on other maps: (map, text).
  std::vector<std::pair<int, const char*>> below;
};

TEST_F(MapChangeTest, HolesDropThePlayerToTheMapBelow) {
  // In "tower" the player drops from 90 to 89, finds "{" there, goes on to 88, finds "}" and lands
  // on the floor of 87. "tower bottom" stops at 82 although an open shaft lies there too. From 26
  // the fall goes on through ";" or "{" on map 25 to 24, but "|" on 25 does not let it through.
  // The last two rows show that ";" and "|" do nothing in the tower.
  const FallCase cases[] = {
      {"25", 25, ";", 24, 25, {}},
      {"29", 29, "|", 28, 29, {}},
      {"35", 35, "{", 34, 35, {}},
      {"40", 40, "}", 41, 40, {}},
      {"26 onto floor", 26, ";", 25, 26, {{25, "0"}}},
      {"26 onto ;", 26, ";", 24, 26, {{25, ";"}}},
      {"26 onto {", 26, "|", 24, 26, {{25, "{"}}},
      {"26 onto |", 26, ";", 25, 26, {{25, "|"}}},
      // The tower: on through every open shaft below, NextMap untouched.
      {"tower", 90, "{", 87, 99, {{89, "{"}, {88, "}"}}},
      {"tower one floor", 90, "}", 89, 99, {}},
      {"tower bottom", 84, "{", 82, 99, {{83, "}"}, {82, "{"}, {81, "{"}}},
      {"tower ; hole", 90, ";", 90, 99, {{89, "{"}}},
      {"tower | hole", 83, "|", 83, 99, {}},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Tiles laid for one row would mislead the next: the shaft that "tower" opens on 89 would
    // carry "tower one floor" past the map where it should land.
    testing::OpenFloorGame fresh;
    Game& f = fresh.game;
    f.NextMap = 99;
    // Row 45, column 60 is the player's cell; the grid takes the row first. Laid anywhere else,
    // these cells would not be under the falling player.
    for (const auto& [map, text] : c.below) f.Tiles.set(map, 45, 60, text);
    f.CurMap = static_cast<int16_t>(c.from);
    fresh.put(0, 0, c.hole);
    ASSERT_NO_THROW(Arrive(f, c.hole));
    EXPECT_EQ(f.CurMap, c.to);
    EXPECT_EQ(f.NextMap, c.next);
    EXPECT_TRUE(SamePos(f.Player, {60, 45}));
  }
}

// This fall skips a number, from 94 to 96, and unlike the falls in the table it enters an area,
// with the same settings as the door from 103 to 102.
TEST_F(MapChangeTest, TheFallIntoTheCavernEntersItsArea) {
  arriveOn(94, "}");
  EXPECT_EQ(g.CurMap, 96);
  EXPECT_EQ(g.NextMap, 94);
  EXPECT_EQ(g.Banner, "Amazing Cavern");
  EXPECT_EQ(g.State, DisplayState::Banner);
  EXPECT_EQ(t.platform.music().piece, "basis.mid");
  EXPECT_EQ(t.platform.music().repeats, -1);
  EXPECT_TRUE(t.platform.music().playing);
  EXPECT_EQ(g.Tint.R, -22);
  EXPECT_EQ(g.Tint.G, -20);
  EXPECT_EQ(g.Tint.B, -20);
  EXPECT_EQ(g.TileStyle, 2);
}

TEST_F(MapChangeTest, AHoleWithNoMapBelowCostsATry) {
  // 24 and 82 are maps on which falls in the table above end; a further hole there leads nowhere.
  for (const int map : {24, 50, 82, 95}) {
    testing::OpenFloorGame fresh;
    fresh.game.CurMap = static_cast<int16_t>(map);
    fresh.put(0, 0, "{");
    // Arrive is wrapped as frames so that RunFrames carries it, and the GameOver has to come out
    // of that call.
    EXPECT_THROW(RunFrames(fresh.game, testing::AsFrames([&] { Arrive(fresh.game, "{"); })), GameOver) << map;
    // The end must be there before the next line reads through it, hence ASSERT.
    ASSERT_TRUE(fresh.platform.ended().has_value());
    EXPECT_EQ(fresh.platform.ended()->reason, static_cast<int>(EndReason::Hole));
  }
}

}  // namespace
}  // namespace tolvarin
