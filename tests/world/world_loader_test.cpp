#include "rules/world/world_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "rules/world/area_table.h"
#include "support/fixture_world.h"
#include "support/recording_platform.h"

namespace tolvarin {
namespace {

using testing::FixtureWorld;
using testing::RecordingPlatform;

struct Loaded {
  RecordingPlatform platform;
  Game game{platform};
  explicit Loaded(FixtureWorld& world, uint64_t seed = 1) {
    game.paths.dataDir = world.write();
    game.random.seed(seed);
  }
  std::string cell(int map, int x, int y) const { return std::string(game.Tiles.text(map, y, x)); }
  void reload() {
    game.Loaded = true;
    LoadWorld(game);
  }
};

std::string Fill(int n, char c = '4') {
  return std::string(static_cast<std::size_t>(n), c);
}

TEST(WorldLoader, SignTextsTakeNoColumns) {
  FixtureWorld world;
  // Row 3: two signs whose texts hold "?" and "!", then a sign in column 119 with junk after it.
  world.setLine(5, 3, "?a?b!c@5!?x@" + Fill(116) + "?N\xF8jabroq sign@junk?!@");
  // Row 4: empty texts take one column each; "@" outside a sign is a plain cell.
  world.setLine(5, 4, "?@!@@" + Fill(117));
  Loaded w(world);
  LoadWorld(w.game);
  EXPECT_EQ(w.cell(5, 0, 3), "?a?b!c");
  EXPECT_EQ(w.cell(5, 1, 3), "5");
  EXPECT_EQ(w.cell(5, 2, 3), "!?x");
  EXPECT_EQ(w.cell(5, 3, 3), "4");
  EXPECT_EQ(w.cell(5, 118, 3), "4");
  EXPECT_EQ(w.cell(5, 119, 3), "?N\xF8jabroq sign");
  EXPECT_EQ(w.cell(5, 0, 4), "?");
  EXPECT_EQ(w.cell(5, 1, 4), "!");
  EXPECT_EQ(w.cell(5, 2, 4), "@");
  EXPECT_EQ(w.cell(5, 3, 4), "4");
  // The pickups are Marks, in scan order; "?" signs are not.
  ASSERT_EQ(w.game.MarkCount, 2);
  EXPECT_EQ(w.game.Marks[0].X, 2);
  EXPECT_EQ(w.game.Marks[0].Y, 3);
  EXPECT_EQ(w.game.Marks[1].X, 1);
  EXPECT_EQ(w.game.Marks[1].Y, 4);
  EXPECT_EQ(w.game.Marks[1].Map, 5);
}

TEST(WorldLoader, HoleRunsBecomeDeepHoles) {
  FixtureWorld world;
  for (int y = 0; y < 4; ++y) world.set(9, 5, y, ';');  // run from row 0
  world.set(9, 7, 10, '{');
  world.set(9, 7, 11, ';');  // below a "{" from the file
  world.set(9, 8, 10, '|');
  world.set(9, 8, 11, ';');  // "|" is a hole but does not deepen
  world.set(9, 9, 20, ';');
  world.set(9, 9, 21, '4');
  world.set(9, 9, 22, ';');  // a gap ends the run
  Loaded w(world);
  LoadWorld(w.game);
  EXPECT_EQ(w.cell(9, 5, 0), ";");
  for (int y = 1; y < 4; ++y) EXPECT_EQ(w.cell(9, 5, y), "{");
  EXPECT_EQ(w.cell(9, 7, 11), "{");
  EXPECT_EQ(w.cell(9, 8, 11), ";");
  EXPECT_EQ(w.cell(9, 9, 20), ";");
  EXPECT_EQ(w.cell(9, 9, 22), ";");
}

int CountSixes(const Game& game) {
  int n = 0;
  for (int m = 0; m < kMapCount; ++m)
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) n += game.Tiles.first(m, y, x) == '6';
  return n;
}

TEST(WorldLoader, OneFloorInTwentyBecomesSixDrawnAnewAtEveryLoad) {
  FixtureWorld world('0');
  Loaded a(world, 7);
  LoadWorld(a.game);
  const int cells = kMapCount * kRows * kCols;
  const int first = CountSixes(a.game);
  EXPECT_NEAR(first, cells / 20, cells / 20 / 25);  // within 4% (about 10 standard deviations)

  Loaded b(world, 7);  // the same seed draws the same cells
  LoadWorld(b.game);
  int differ = 0;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) differ += a.game.Tiles.first(0, y, x) != b.game.Tiles.first(0, y, x);
  EXPECT_EQ(differ, 0);

  a.reload();
  EXPECT_NEAR(CountSixes(a.game), cells / 20, cells / 20 / 25);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) differ += a.game.Tiles.first(0, y, x) != b.game.Tiles.first(0, y, x);
  EXPECT_GT(differ, 0);  // reshuffled
}

TEST(WorldLoader, ReloadKeepsExactlyTheMarkAndSignCells) {
  FixtureWorld world;
  world.setLine(40, 6, "/!Raft@()*?Beware@" + Fill(114, '4'));  // kept cells in columns 0..5
  world.set(40, 6, 7, '/');
  world.set(40, 6, 8, ';');  // a hole below a kept cell
  world.set(40, 20, 9, '0');
  world.set(40, 21, 9, '+');
  Loaded w(world);
  LoadWorld(w.game);
  EXPECT_EQ(w.game.MarkCount, 6);
  EXPECT_EQ(w.cell(40, 1, 6), "!Raft");
  EXPECT_EQ(w.cell(40, 5, 6), "?Beware");
  EXPECT_EQ(w.cell(40, 6, 8), ";");

  // The game changes every kept cell and some others.
  for (int x = 0; x < 6; ++x) w.game.Tiles.set(40, 6, x, "9");
  w.game.Tiles.set(40, 7, 6, ";");  // (map, row, column)
  w.game.Tiles.set(40, 6, 10, "?written by the game");
  w.game.Tiles.set(40, 9, 20, "^");
  w.game.Tiles.set(40, 9, 21, "-");
  w.game.Tiles.set(41, 0, 0, "2A");
  w.reload();
  for (int x = 0; x < 6; ++x) EXPECT_EQ(w.cell(40, x, 6), "9") << x;
  EXPECT_EQ(w.cell(40, 6, 7), ";");
  EXPECT_EQ(w.cell(40, 6, 8), "{");   // the kept cell above now holds a hole
  EXPECT_EQ(w.cell(40, 10, 6), "4");  // a sign written where the file has none goes
  EXPECT_TRUE(w.cell(40, 20, 9) == "0" || w.cell(40, 20, 9) == "6");
  EXPECT_EQ(w.cell(40, 21, 9), "+");
  EXPECT_EQ(w.cell(41, 0, 0), "4");
  EXPECT_EQ(w.game.MarkCount, 6);

  // A sign text the game wrote stays; everything else is read from the files anew.
  w.game.Tiles.set(40, 6, 5, "?Changed");
  world.set(40, 50, 50, '.');
  world.write();
  w.reload();
  EXPECT_EQ(w.cell(40, 5, 6), "?Changed");
  EXPECT_EQ(w.cell(40, 50, 50), ".");
}

TEST(WorldLoader, MarksInScanOrderUpTo500) {
  FixtureWorld world;
  world.set(3, 9, 2, '*');
  world.set(3, 4, 2, '(');
  world.set(3, 100, 1, ')');
  world.set(0, 119, 89, '/');
  // Fill up to exactly 500 in map 104.
  for (int i = 0; i < 496; ++i) world.set(104, i % 120, i / 120, '/');
  Loaded w(world);
  LoadWorld(w.game);
  ASSERT_EQ(w.game.MarkCount, 500);
  auto at = [&](int k) {
    const WorldPos& p = w.game.Marks[k];
    return std::tuple(p.Map, p.Y, p.X);
  };
  EXPECT_EQ(at(0), std::tuple(0.f, 89.f, 119.f));
  EXPECT_EQ(at(1), std::tuple(3.f, 1.f, 100.f));
  EXPECT_EQ(at(2), std::tuple(3.f, 2.f, 4.f));
  EXPECT_EQ(at(3), std::tuple(3.f, 2.f, 9.f));
  EXPECT_EQ(at(499), std::tuple(104.f, 4.f, 15.f));
}

TEST(WorldLoader, AreaMusicAndTileStyle) {
  FixtureWorld world;
  Loaded w(world);
  w.game.TileStyle = 3;
  LoadWorld(w.game);
  const std::string dir = world.dir();
  EXPECT_EQ(w.platform.music,
            (std::vector<std::string>{"stop", "load " + dir + "/adventure.mid", "repeats -1", "play"}));
  EXPECT_EQ(w.game.TileStyle, 0);

  w.platform.music.clear();
  w.game.CurMap = 17;
  w.reload();
  EXPECT_EQ(w.platform.music,
            (std::vector<std::string>{"stop", "load " + dir + "/blizz.mid", "repeats -1", "play"}));
  EXPECT_EQ(w.game.TileStyle, 2);

  w.platform.music.clear();
  w.game.CurMap = 105;  // outside the world: music and tiles stay
  w.reload();
  EXPECT_EQ(w.platform.music, (std::vector<std::string>{"stop", "repeats -1", "play"}));
  EXPECT_EQ(w.game.TileStyle, 2);
}

TEST(WorldLoader, ResetsCreaturesSwapsAndView) {
  FixtureWorld world;
  Loaded w(world);
  LoadWorld(w.game);
  EXPECT_TRUE(w.game.SwapQR[73]);
  for (const Creature& c : w.game.Creatures) EXPECT_TRUE(c.Alive);

  w.game.Creatures[9] = {3, 4, 17, Direction::Right, WaveKind::Extinguisher, false, CreatureKind::Stalker};
  w.game.SwapOP[12] = w.game.SwapST[12] = w.game.SwapQR[12] = true;
  w.game.SwapQR[73] = false;
  w.game.Player = {10, 80};
  w.reload();
  const Creature& c = w.game.Creatures[9];
  EXPECT_TRUE(c.Alive);
  EXPECT_EQ(c.X, 21);
  EXPECT_EQ(c.Y, 63);
  EXPECT_EQ(c.Dir, Direction::Right);
  EXPECT_FALSE(w.game.SwapOP[12] || w.game.SwapST[12] || w.game.SwapQR[12]);
  EXPECT_TRUE(w.game.SwapQR[73]);
  EXPECT_EQ(w.game.ViewX, 0);
  EXPECT_EQ(w.game.ViewY, 60);
}

TEST(WorldLoader, IgnoresExtraLinesAndWhatFollowsTheRow) {
  FixtureWorld world;
  std::string raw;
  for (int y = 0; y < 90; ++y) raw += Fill(120, '9') + "\xF8\x03\r beyond the row\r\n";
  raw += "\x03\xFF not a row\n\n";  // lines 91 and 92, of any kind
  world.setRaw(60, raw);
  Loaded w(world);
  EXPECT_NO_THROW(LoadWorld(w.game));
  EXPECT_EQ(w.cell(60, 119, 89), "9");
  EXPECT_EQ(w.game.Tiles.first(60, 0, 0), '9');

  // A tool hears of them, line by line; a clean file has nothing to say.
  auto tiles = std::make_unique<TileGrid>();
  std::vector<IgnoredText> ignored;
  ReadMapFile(*tiles, 60, world.dir() + "/" + MapFileName(60), &ignored);
  ASSERT_EQ(ignored.size(), 91u);
  EXPECT_EQ(ignored[0].line, 1);
  EXPECT_EQ(ignored[0].what, "18 characters past the row's 120 cells, which the game ignores");
  EXPECT_EQ(ignored[89].line, 90);
  EXPECT_EQ(ignored[90].line, 91);
  EXPECT_EQ(ignored[90].what, "the file goes on past its 90 rows: 2 more lines, which the game ignores");
  ReadMapFile(*tiles, 61, world.dir() + "/" + MapFileName(61), &ignored);
  EXPECT_TRUE(ignored.empty());
}

TEST(WorldLoader, ControlCodesAreCells) {
  FixtureWorld world;
  world.set(1, 0, 0, '\0');
  world.set(1, 1, 0, '\x12');
  world.set(1, 2, 0, '\x7F');
  Loaded w(world);
  LoadWorld(w.game);
  EXPECT_EQ(w.cell(1, 0, 0), std::string(1, '\0'));
  EXPECT_EQ(w.cell(1, 1, 0), "\x12");
  EXPECT_EQ(w.cell(1, 2, 0), "\x7F");
}

}  // namespace
}  // namespace tolvarin
