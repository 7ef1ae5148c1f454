// Bad map files stop the load with a DataError naming the file and line, and a
// failed load changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/game.h"
#include "rules/world/area_table.h"
#include "rules/world/world_loader.h"
#include "state/data_error.h"
#include "support/fixture_world.h"
#include "support/recording_platform.h"

namespace tolvarin {
namespace {

using testing::FixtureWorld;
using testing::RecordingPlatform;

// Builds n rows of map text, each ended by CR LF. The default row is exactly 120 plain cells, so
// Rows(89) is one row short of a complete map.
std::string Rows(int n, const std::string& row = std::string(120, '4')) {
  std::string out;
  for (int i = 0; i < n; ++i) out += row + "\r\n";
  return out;
}

// One way to break a map file, with the error it must cause. The reload test ignores map and line
// and applies the fault to map 104, so both functions must work on the map they are given.
struct Fault {
  const char* name;
  int map;
  int line;  // 0: the fault has no line
  const char* words;
  std::function<void(FixtureWorld&, int map)> apply;                  // before the files are written
  std::function<void(const std::string& dir, int map)> afterWrite{};  // after
};

// The map file must be gone already, since a folder cannot take a name that a file holds; its
// fault therefore calls remove first.
void MakeDirectoryInstead(const std::string& dir, int map) {
  std::filesystem::create_directory(std::filesystem::path(dir) / MapFileName(map));
}

const Fault kFaults[] = {
    {"missing file", 5, 0, "the map file does not exist", [](FixtureWorld& w, int m) { w.remove(m); }},
    {"a folder in its place", 6, 0, "the map file is a folder, not a file",
     [](FixtureWorld& w, int m) { w.remove(m); }, MakeDirectoryInstead},
    {"empty file", 7, 1, "only 0 lines", [](FixtureWorld& w, int m) { w.setRaw(m, ""); }},
    {"89 lines", 8, 90, "only 89 lines", [](FixtureWorld& w, int m) { w.setRaw(m, Rows(89)); }},
    {"sign without @", 10, 7, "no closing",
     [](FixtureWorld& w, int m) { w.setLine(m, 6, "?This sign never ends" + std::string(119, '4')); }},
    {"@ only on the next line", 11, 12, "no closing",
     [](FixtureWorld& w, int m) {
       w.setLine(m, 11, std::string(119, '4') + "!Raft");
       w.setLine(m, 12, "@" + std::string(119, '4'));
     }},
    {"row of 119 cells", 12, 13, "only 119 cells",
     [](FixtureWorld& w, int m) { w.setLine(m, 12, std::string(119, '4')); }},
    {"row shortened by its sign", 13, 1, "only 119 cells",
     [](FixtureWorld& w, int m) { w.setLine(m, 0, "?abc@" + std::string(118, '4')); }},
    {"reserved code 3", 14, 21, "code 3", [](FixtureWorld& w, int m) { w.set(m, 50, 20, '\x03'); }},
    {"code 128", 15, 31, "code 128", [](FixtureWorld& w, int m) { w.set(m, 0, 30, '\x80'); }},
    {"Latin-1 letter in a cell", 16, 90, "code 248",
     [](FixtureWorld& w, int m) { w.set(m, 119, 89, '\xF8'); }},
    {"carriage return inside a row", 17, 2, "code 13", [](FixtureWorld& w, int m) { w.set(m, 60, 1, '\r'); }},
    {"bare line feeds", 19, 1, "the line ends in a bare line feed",
     [](FixtureWorld& w, int m) {
       std::string raw;
       for (int y = 0; y < 90; ++y) raw += std::string(120, '4') + "\n";
       w.setRaw(m, raw);
     }},
    {"one bare line feed, after a sign", 20, 40, "bare line feed",
     [](FixtureWorld& w, int m) {
       std::string raw = Rows(39) + "?Hi@" + std::string(120, '4') + "\n" + Rows(50);
       w.setRaw(m, raw);
     }},
    {"last row without its CR LF", 21, 90, "the last row has no CR LF",
     [](FixtureWorld& w, int m) { w.setRaw(m, Rows(89) + std::string(120, '4')); }},
    {"last row ending in a lone CR", 22, 90, "the last row has no CR LF",
     [](FixtureWorld& w, int m) { w.setRaw(m, Rows(89) + std::string(120, '4') + "\r"); }},
    {"cut short inside a row", 23, 51, "only 50 lines",
     [](FixtureWorld& w, int m) { w.setRaw(m, Rows(49) + std::string(120, '4')); }},
    {"501 Marks", 18, 5, "more than 500",
     [](FixtureWorld& w, int m) {
       for (int i = 0; i < 500; ++i) w.set(m - 1, i % 120, i / 120, '(');
       w.set(m, 3, 4, '*');
     }},
};

// Puts a length byte before each cell's text. Without it, the cells "2A" and "4" would look the
// same as "2" and "A4".
std::string Snapshot(const TileGrid& tiles) {
  std::string out;
  for (int m = 0; m < kMapCount; ++m)
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) {
        const std::string_view t = tiles.text(m, y, x);
        out += static_cast<char>(t.size());
        out += t;
      }
  return out;
}

TEST(WorldLoaderFaults, FirstLoadNamesFileAndLine) {
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.name);
    FixtureWorld world;
    f.apply(world, f.map);
    RecordingPlatform platform;
    Game game(platform);
    game.paths.dataDir = world.write();
    if (f.afterWrite) f.afterWrite(world.dir(), f.map);
    try {
      LoadWorld(game);
      ADD_FAILURE() << "no DataError";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), world.dir() + "/" + MapFileName(f.map));
      EXPECT_EQ(e.line(), f.line);
      EXPECT_NE(std::string(e.what()).find(f.words), std::string::npos) << e.what();
    }
    EXPECT_TRUE(platform.music.empty());
    EXPECT_EQ(game.MarkCount, 0);
    // Map 0 comes before each faulty map, so this cell would be filled if maps went into the
    // game's grid as they were read.
    EXPECT_TRUE(game.Tiles.isEmpty(0, 0, 0));
  }
}

TEST(WorldLoaderFaults, FailedReloadLeavesTheWorldAsItWas) {
  for (const Fault& f : kFaults) {
    if (std::string(f.name) == "501 Marks") continue;  // Marks are counted only by the first load
    SCOPED_TRACE(f.name);
    FixtureWorld world('0');
    world.setLine(2, 0, "?Hello@!Raft@" + std::string(118, '0'));
    RecordingPlatform platform;
    Game game(platform);
    game.paths.dataDir = world.write();
    LoadWorld(game);
    game.Loaded = true;
    game.Tiles.set(2, 0, 0, "?Changed");
    // A reload that succeeded would undo these changes: the "^" would go back to floor, the
    // creature would live, the swap would be cleared and map 17 would set TileStyle to 2.
    game.Tiles.set(3, 5, 5, "^");
    game.Creatures[1].Alive = false;
    game.SwapOP[4] = true;
    game.TileStyle = 4;
    game.CurMap = 17;
    const std::string before = Snapshot(game.Tiles);
    // Draws from a copy, so that looking at the next number does not use it up. The failed load
    // must leave the game's own generator at the same point.
    const double nextRandom = Random(game.random).next();
    platform.music.clear();

    // The fault sits in the last file, so every other file has been read.
    f.apply(world, 104);
    world.write();
    if (f.afterWrite) f.afterWrite(world.dir(), 104);
    EXPECT_THROW(LoadWorld(game), DataError);
    EXPECT_EQ(Snapshot(game.Tiles), before);
    EXPECT_EQ(game.random.next(), nextRandom);
    EXPECT_FALSE(game.Creatures[1].Alive);
    EXPECT_TRUE(game.SwapOP[4]);
    EXPECT_EQ(game.TileStyle, 4);
    EXPECT_TRUE(platform.music.empty());  // the music plays on
  }
}

}  // namespace
}  // namespace tolvarin
