/*
 * Tries the world checker on small invented worlds: a test makes a world that keeps the rules,
 * changes known cells, writes the files and compares the report's text, often as a whole, so that
 * an extra report fails as well as a missing one. Data runs from FixtureWorld through its files to
 * CheckWorld, and from there as formatted lines into the comparison. MakeClean has to come first,
 * then MakeFull where it is used, and the test's own cells last, as later calls overwrite earlier
 * ones. The last test runs the built tool and looks at its exit status.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/game.h"
#include "rules/sim/rides_hazards.h"
#include "support/fixture_world.h"
#include "support/recording_platform.h"
#include "tools/world_check/banner_width.h"
#include "tools/world_check/world_checker.h"

namespace tolvarin::worldcheck {
namespace {

using testing::FixtureWorld;

// Every cell "4", with water under the middle of every ride's path and a door on
// each shrine altar: a world that keeps every rule.
void MakeClean(FixtureWorld& world) {
  // This Game loads no world; it is here because the ride functions take one. They give a ride's
  // place for a frame and a map number, so the paths can be sampled before the map files exist.
  testing::RecordingPlatform platform;
  auto game = std::make_unique<Game>(platform);
  for (int m = 0; m < kMapCount; ++m) {
    for (const bool rideB : {false, true}) {
      std::vector<TilePos> path;
      for (int32_t frame = 0; frame < 8000; frame += 5)
        path.push_back(rideB ? RideBPos(*game, frame, static_cast<int16_t>(m))
                             : RideAPos(*game, frame, static_cast<int16_t>(m)));
      // A negative column at frame 0 means that the map has no such ride, so there is no path to
      // lay water under.
      if (path.front().X < 0) continue;
      // Every ride moves along its row or its column: water between its two ends.
      const bool alongX =
          std::all_of(path.begin(), path.end(), [&](const TilePos& p) { return p.Y == path[0].Y; });
      auto along = [alongX](const TilePos& p) { return alongX ? p.X : p.Y; };
      const auto [lo, hi] = std::minmax_element(
          path.begin(), path.end(), [&](const TilePos& a, const TilePos& b) { return along(a) < along(b); });
      // Both comparisons are strict, so the two end cells keep their floor: on map 0, where ride A
      // goes from (55, 87) to (66, 87), water goes between columns 56 and 65.
      for (const TilePos& p : path)
        if (along(p) > along(*lo) && along(p) < along(*hi))
          world.set(m, static_cast<int>(p.X), static_cast<int>(p.Y), '2');
    }
  }
  world.set(104, 47, 60, ' ');
  world.set(104, 98, 43, ' ');
}

std::vector<std::string> Lines(const CheckReport& report) {
  std::vector<std::string> lines;
  for (const Problem& p : report.problems) lines.push_back(FormatProblem(p));
  return lines;
}

// A line end follows each problem, so a report without problems is the empty string, and comparing
// with "" asks for no problem at all.
std::string Joined(const CheckReport& report) {
  std::string all;
  for (const std::string& line : Lines(report)) all += line + "\n";
  return all;
}

// The files are written anew at each call, so cells set since the last check are seen. No strict
// maps are named, which leaves out the rules that are asked of those alone.
CheckReport Check(FixtureWorld& world, MapRange range = {}) {
  return CheckWorld(world.write(), range);
}

// Guards against false alarms. The fault cases put rock on the landing (1, 40) of map 3 and get a
// report; here the rock is on (1, 41), and the cell (119, 41) that leads to it is rock as well.
TEST(WorldCheck, CleanWorldPasses) {
  FixtureWorld world;
  MakeClean(world);
  // Not faults: an edge that leads nowhere may lead into rock, a hole where there is
  // nothing below costs a try by design, and a solid edge cell is never stood on.
  world.set(0, 1, 40, '1');    // map 0's right edge leads nowhere
  world.set(50, 30, 30, ';');  // no fall from map 50
  world.set(2, 119, 41, '1');  // map 2's right edge is closed here...
  world.set(3, 1, 41, '1');    // ...so this landing is never reached
  world.set(60, 70, 70, '>');  // map 60 has no stairs
  world.set(11, 70, 70, ' ');  // nor map 11 a warp door
  const CheckReport report = Check(world);
  EXPECT_TRUE(report.readable);
  EXPECT_EQ(Joined(report), "");
}

struct FaultCase {
  const char* name;
  std::function<void(FixtureWorld&)> breakIt;
  std::string expected;  // one whole line of the report
};

TEST(WorldCheck, EachBrokenRuleIsReportedWhereItIs) {
  const std::vector<FaultCase> cases = {
      {"edge landing blocked", [](FixtureWorld& w) { w.set(3, 1, 40, '1'); },
       "map 2 (119, 40): the right edge leads to map 3, where the landing (1, 40) holds \"1\", which is "
       "solid"},
      {"top edge landing blocked", [](FixtureWorld& w) { w.set(1, 30, 88, '"'); },
       "map 0 (30, 0): the top edge leads to map 1, where the landing (30, 88) holds the double quote, which "
       "is "
       "solid"},
      {"door landing on a wall",
       [](FixtureWorld& w) {
         w.set(1, 60, 20, ' ');
         w.set(2, 60, 20, '1');
       },
       "map 1 (60, 20): the warp door leads to map 2, where the landing holds \"1\", which is solid"},
      {"stairs landing on a wall",
       [](FixtureWorld& w) {
         w.set(15, 40, 40, '<');
         w.set(16, 40, 40, '3');
       },
       "map 15 (40, 40): the stairs \"<\" lead to map 16, where the landing holds \"3\", which is solid"},
      {"fall onto a wall",
       [](FixtureWorld& w) {
         w.set(25, 30, 30, ';');
         w.set(24, 30, 30, '1');
       },
       "map 25 (30, 30): the hole drops to map 24, where the landing holds \"1\", which is solid"},
      {"fall through the tower to a wall",
       [](FixtureWorld& w) {
         // The hole on map 90 lands on another hole on map 89, so the fall goes on to map 88. Both
         // holes end on the same rock and both are reported, the lower map first.
         w.set(90, 10, 10, '{');
         w.set(89, 10, 10, '}');
         w.set(88, 10, 10, '1');  // map 90 falls through 89 and ends on 88
       },
       "map 89 (10, 10): the hole drops to map 88, where the landing holds \"1\", which is solid\n"
       "map 90 (10, 10): the hole drops to map 88, where the landing holds \"1\", which is solid"},
      {"ride without a gap", [](FixtureWorld& w) { w.fill(0, '4'); },
       "map 0 (55, 87): ride A's path (55, 87) to (66, 87) crosses no water, current or hole"},
      {"ride end without a landing",
       [](FixtureWorld& w) {
         // The ride ends at (56, 39). Its neighbours to the left and above become rock and the one
         // below a hole; floor left on one of them would be a landing.
         w.set(4, 55, 39, '1');
         w.set(4, 56, 38, '1');
         w.set(4, 56, 40, ';');  // a hole is no landing either
       },
       "map 4 (56, 39): ride A's end has no walkable landing beside it"},
      {"creature on a wall", [](FixtureWorld& w) { w.set(17, 21, 63, '1'); },
       "map 17 (21, 63): creature 9 starts on \"1\", which blocks it"},
      {"creature on a hole", [](FixtureWorld& w) { w.set(0, 61, 79, ';'); },
       "map 0 (61, 79): creature 0 starts on \";\", which blocks it"},
      {"shrine cell blocked", [](FixtureWorld& w) { w.set(104, 41, 65, '1'); },
       "map 104 (41, 65): the cell that SFlag 1 marks holds \"1\", which is solid"},
      {"shrine cell a Mark",
       [](FixtureWorld& w) { w.setLine(104, 46, std::string(102, '4') + "!50@" + std::string(17, '4')); },
       "map 104 (102, 46): the cell that the Autumn Flag marks holds a pickup, a Mark cell"},
      {"altar without a door", [](FixtureWorld& w) { w.set(104, 98, 43, '4'); },
       "map 104 (column 98): the season altar has no warp door (a single space)"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    MakeClean(world);
    c.breakIt(world);
    const CheckReport report = Check(world);
    EXPECT_TRUE(report.readable);
    EXPECT_EQ(Joined(report), c.expected + "\n");
  }
}

TEST(WorldCheck, MapFilesTheLoaderRefusesAreReportedEachWithFileAndLine) {
  FixtureWorld world;
  MakeClean(world);
  world.setLine(7, 4, std::string(100, '4'));              // a short row
  world.setLine(9, 2, "?no end" + std::string(119, '4'));  // a sign without "@"
  world.setRaw(40, std::string(120, '4') + "\r\n");        // one line only
  std::string bare = world.content(41);
  bare.erase(bare.find("\r\n", 4 * 122), 1);  // line 5 ends in a bare line feed
  world.setRaw(41, bare);
  const CheckReport report = Check(world);
  ASSERT_TRUE(report.readable);
  const std::vector<std::string> lines = Lines(report);
  ASSERT_EQ(lines.size(), 4u) << Joined(report);
  EXPECT_EQ(lines[0], "map 7: " + world.dir() + "/juskF.tvm:5: the row has only 100 cells; a row needs 120");
  EXPECT_EQ(lines[1],
            "map 9: " + world.dir() + "/juskH.tvm:3: the sign in column 0 has no closing \"@\" on its line");
  EXPECT_EQ(lines[2],
            "map 40: " + world.dir() + "/coinA.tvm:2: the map file has only 1 line; a map needs 90");
  EXPECT_EQ(lines[3], "map 41: " + world.dir() +
                          "/coinB.tvm:5: the line ends in a bare line feed; the lines of a map end in CR LF");
}

TEST(WorldCheck, WhatTheGameWouldIgnoreIsReportedByFileAndLine) {
  FixtureWorld world;
  MakeClean(world);
  // A sign counts as one cell however long its text is: in the second of these rows 119 cells and
  // the sign make 120, and the last "4" is the one character past the end.
  world.setLine(12, 3, std::string(120, '4') + "4\xF8");        // two characters too many
  world.setLine(13, 89, std::string(119, '4') + "?Hi@4");       // a sign in column 119, then one more
  world.setRaw(30, world.content(30) + std::string(120, '4'));  // a 91st line
  world.setRaw(31, world.content(31) + "\r\n\r\n");             // two empty ones
  world.setLine(60, 0, std::string(121, '4'));                  // outside the range
  const CheckReport report = Check(world, MapRange{0, 48});
  EXPECT_EQ(Joined(report),
            "map 12: " + world.dir() +
                "/grierC.tvm:4: 2 characters past the row's 120 cells, which the game ignores\n"
                "map 13: " +
                world.dir() +
                "/grierD.tvm:90: 1 character past the row's 120 cells, which the game ignores\n"
                "map 30: " +
                world.dir() +
                "/nojaI.tvm:91: the file goes on past its 90 rows: 1 more line, which the game "
                "ignores\n"
                "map 31: " +
                world.dir() +
                "/nojaJ.tvm:91: the file goes on past its 90 rows: 2 more lines, which the game "
                "ignores\n");
  // The maps are read all the same: their other rules are checked.
  EXPECT_TRUE(std::any_of(report.density.begin(), report.density.end(),
                          [](const MapDensity& d) { return d.map == 12; }));
}

TEST(WorldCheck, TheMarkLimitHoldsForTheWholeWorld) {
  FixtureWorld world;
  MakeClean(world);
  // The loop counts maps, not rows: row 10 of maps 60 to 64 gets 101 Marks each. The sum is 404
  // after map 63 and 505 after map 64, so map 64 is the one that passes 500.
  for (int y = 0; y < 5; ++y) world.setLine(60 + y, 10, std::string(101, '/') + std::string(19, '4'));
  // 505 Marks on maps 60..64: past the limit on map 64, whatever range is checked.
  const CheckReport report = Check(world, MapRange{0, 48});
  EXPECT_EQ(
      Joined(report),
      "map 64: the world has more than 500 Mark cells (\"/\", \"!\", \"(\", \")\", \"*\") by this map\n");
}

TEST(WorldCheck, OnlyTheMapsInTheRangeAreChecked) {
  FixtureWorld world;
  MakeClean(world);
  world.set(60, 87, 25, '1');   // creature 51
  world.set(48, 1, 40, '1');    // the landing of map 46's right edge
  world.setLine(70, 0, "bad");  // a broken file outside the range
  EXPECT_EQ(Joined(Check(world, MapRange{0, 48})),
            "map 46 (119, 40): the right edge leads to map 48, where the landing (1, 40) holds \"1\", which "
            "is solid\n");
  const std::string all = Joined(Check(world));
  EXPECT_NE(all.find("map 60 (87, 25): creature 51"), std::string::npos) << all;
  EXPECT_NE(all.find("map 70: "), std::string::npos) << all;
}

// A missing file counts for the whole world: map 80 is outside 0-48, where a malformed file would
// be passed over, and yet the world is not readable.
TEST(WorldCheck, AMissingMapFileMeansTheWorldCannotBeRead) {
  FixtureWorld world;
  MakeClean(world);
  world.remove(80);
  const CheckReport report = Check(world, MapRange{0, 48});
  EXPECT_FALSE(report.readable);
  EXPECT_EQ(Joined(report), "map 80: " + world.dir() + "/contD.tvm: the map file does not exist\n");

  const CheckReport none = CheckWorld(world.dir() + "/nowhere");
  EXPECT_FALSE(none.readable);
  EXPECT_EQ(Joined(none), "world: " + world.dir() + "/nowhere: no such folder\n");
}

TEST(WorldCheck, MapRangesAreReadFromTheCommandLine) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> range;
  };
  // An empty range means that the text must be refused. Maps run from 0 to 104, so 104 is the last
  // good number and 0-105 goes one too far; a reversed range, a missing end and trailing
  // characters are refused too.
  for (const Case& c : {Case{"0-48", std::pair{0, 48}}, Case{"104", std::pair{104, 104}},
                        Case{"7-7", std::pair{7, 7}}, Case{"48-0", {}}, Case{"0-105", {}}, Case{"-3", {}},
                        Case{"1-", {}}, Case{"a-b", {}}, Case{"", {}}, Case{"0-48x", {}}}) {
    SCOPED_TRACE(c.text);
    const std::optional<MapRange> range = ParseMapRange(c.text);
    ASSERT_EQ(range.has_value(), c.range.has_value());
    if (range) {
      EXPECT_EQ(range->first, c.range->first);
      EXPECT_EQ(range->last, c.range->second);
    }
  }
}

// A row of "4" with a sign at column 10.
std::string SignRow(const std::string& text) {
  // The sign is one cell, so 10 + 1 + 109 cells make the 120 of a row. As row 20 of map 3 it is
  // reported at (10, 20).
  return std::string(10, '4') + "?" + text + "@" + std::string(109, '4');
}

TEST(WorldCheck, SignsFitTheBannerAndSpeakInTheWorldsWords) {
  struct Case {
    const char* text;
    std::string expected;  // the report, "" for a sign that keeps the rules
  };
  const std::string wide(80, 'W');  // 80 W of 12 pixels
  // Some texts that pass sit close to those that do not: "columns stand" has no number, and in
  // "roadmap 7" the word map is the end of a longer one. "rows 66 and 70" is reported once, with
  // its first number.
  const std::vector<Case> cases = {
      {"The ferry leaves from the jetty to the south-east.", ""},
      {"Rows of hedges: the maze. Map makers were here, and columns stand in the hall.", ""},
      {"South: the beach of map 38.",
       "map 3 (10, 20): the sign names \"map 38\"; say it in the world's words\n"},
      {"The lift of Column 104 crosses the pit.",
       "map 3 (10, 20): the sign names \"Column 104\"; say it in the world's words\n"},
      {"Spirits walk rows 66 and 70.",
       "map 3 (10, 20): the sign names \"rows 66\"; say it in the world's words\n"},
      {"The key lies at (40, 12).",
       "map 3 (10, 20): the sign names \"(40, 12)\"; say it in the world's words\n"},
      {"Its gate (17-18, 23) is sealed.",
       "map 3 (10, 20): the sign names \"(17-18, 23)\"; say it in the world's words\n"},
      {"The gate (the old one, 1920) is shut; the roadmap 7 ways.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FixtureWorld world;
    MakeClean(world);
    world.setLine(3, 20, SignRow(c.text));
    EXPECT_EQ(Joined(Check(world)), c.expected);
  }

  FixtureWorld world;
  MakeClean(world);
  world.setLine(3, 20, SignRow(wide));
  const std::string report = Joined(Check(world));
  EXPECT_EQ(report.rfind("map 3 (10, 20): the sign is ", 0), 0u) << report;
  // Measured with the checker's own font, so the expected text follows the font: at 12 pixels a W,
  // 80 make 960, which is 360 over the strip's 600. The assertion keeps the difference positive
  // before it is put into the text.
  const int width = BannerFont().widthOf(wide);
  ASSERT_GT(width, kBannerStripWidth);
  EXPECT_NE(report.find(std::to_string(width - kBannerStripWidth) + " pixels wider than the banner strip (" +
                        std::to_string(width) + " of 600)"),
            std::string::npos)
      << report;
}

// Map 3 has no creature, ride or hazard: two floors in stripes (half the map
// each) and a teleporter cell in the middle of every block, of three kinds, so
// that no shape stands more than three times.
void MakeFull(FixtureWorld& world, int map) {
  // Rows of "4" and "0" take turns, 45 of each, which keeps a single tile near 50 %, well under
  // the limit of 70 %. The whole map is overwritten, so a test sets its own cells after this call.
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) world.set(map, x, y, y % 2 ? '0' : '4');
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) world.set(map, column * 40 + 20, row * 30 + 15, "opq"[column]);
}

// column and row count blocks of 40 x 30 cells: block (2, 1) is columns 80 to 119 and rows 30 to
// 59.
void FillBlock(FixtureWorld& world, int map, int column, int row, char c) {
  for (int y = row * 30; y < row * 30 + 30; ++y)
    for (int x = column * 40; x < column * 40 + 40; ++x) world.set(map, x, y, c);
}

TEST(WorldCheck, EveryScreenOfAStrictMapHoldsSomething) {
  const std::string overall = "of the 9 counted blocks of the strict maps hold nothing";
  const std::string perMap = "map 3: 2 of its 9 counted blocks hold nothing (at most 1)";
  struct Case {
    const char* name;
    std::function<void(FixtureWorld&)> change;
    int empty;  // blocks of map 3 that hold nothing
  };
  const std::vector<Case> cases = {
      {"a point in every block", [](FixtureWorld&) {}, 0},
      {"one block bare", [](FixtureWorld& w) { w.set(3, 20, 15, '4'); }, 1},
      {"two blocks bare",
       [](FixtureWorld& w) {
         w.set(3, 20, 15, '4');
         w.set(3, 60, 15, '4');
       },
       2},
      {"a bare block of rock does not count",
       [](FixtureWorld& w) {
         // The rock also wipes out the block's teleporter cell, so the block would be empty if it
         // counted. The loop then puts floor back on rows 0 to 3 and on 19 cells of row 4: 179 of
         // 1200 is 14.9 %, and one more would make exactly 15 %.
         FillBlock(w, 3, 0, 0, '1');
         for (int x = 0; x < 179; ++x) w.set(3, x % 40, x / 40, '4');  // 179 of 1200: under 15 %
       },
       0},
      {"a wall, a fence or a jetty alone is scenery",
       [](FixtureWorld& w) {
         w.set(3, 20, 15, '4');
         for (int x = 10; x < 30; ++x) w.set(3, x, 5, x % 2 ? 'G' : '=');
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    MakeClean(world);
    MakeFull(world, 3);
    c.change(world);
    const CheckReport report = CheckWorld(world.write(), {}, {MapRange{3, 3}});
    ASSERT_EQ(report.density.size(), 105u);
    EXPECT_EQ(report.density[3].emptyBlocks.size(), static_cast<std::size_t>(c.empty));
    // One empty block of nine is within a map's limit but over 5 % of all.
    const std::string all = Joined(report);
    EXPECT_EQ(all.find(overall) != std::string::npos, c.empty > 0) << all;
    EXPECT_EQ(all.find(perMap) != std::string::npos, c.empty == 2) << all;
  }
}

TEST(WorldCheck, CreaturesRidesAndHazardsFillTheirBlocks) {
  FixtureWorld world;
  MakeClean(world);
  const CheckReport report = CheckWorld(world.write());
  // A block is 40 x 30 cells, so a creature at (21, 63) lies in block (0, 2) and a ferry on row
  // 87, columns 55 to 66, in block (1, 2). No map is strict here, yet the empty blocks are listed.
  auto empty = [&](int map, int column, int row) {
    const auto& blocks = report.density[static_cast<std::size_t>(map)].emptyBlocks;
    return std::any_of(blocks.begin(), blocks.end(),
                       [&](const EmptyBlock& b) { return b.column == column && b.row == row; });
  };
  EXPECT_FALSE(empty(17, 0, 2));  // creature 9 starts at (21, 63)
  EXPECT_TRUE(empty(17, 2, 2));
  EXPECT_FALSE(empty(0, 1, 2));   // the ferry over the river, row 87
  EXPECT_FALSE(empty(29, 2, 0));  // the hazard that waits in column 94 until the player comes
  EXPECT_TRUE(empty(29, 2, 1));   // ...and turns back before row 30
}

TEST(WorldCheck, StrictMapsKeepTheDensityAndFillerLimitsTheOthersReportThem) {
  FixtureWorld world;
  MakeClean(world);
  MakeFull(world, 2);
  MakeFull(world, 3);
  // Odd rows are "0" already, and half the cells of the even rows join them: 1/2 + 1/4 = 75 %.
  // With about a twentieth of these turned into "6" by the loader, some 71 % are left, still over
  // the limit.
  for (int y = 0; y < 90; y += 2)
    for (int x = 0; x < 120; x += 2) world.set(2, x, y, '0');  // "0" on three cells in four
  for (int column = 0; column < 3; ++column) world.set(3, column * 40 + 20, 15, '4');  // the top row bare
  const std::string dir = world.write();

  const CheckReport loose = CheckWorld(dir);
  EXPECT_EQ(Joined(loose), "");
  ASSERT_EQ(loose.density.size(), 105u);
  EXPECT_EQ(FormatDensity(loose.density[3]),
            (std::vector<std::string>{"map 3: 9 counted blocks, 3 empty; commonest \"4\" 50.0 %",
                                      "map 3: empty block (0, 0), cells (0-39, 0-29)",
                                      "map 3: empty block (1, 0), cells (40-79, 0-29)",
                                      "map 3: empty block (2, 0), cells (80-119, 0-29)",
                                      "map 3: walkable 100.0 %, largest hole field 0, 0 stamps"}));

  const std::string strict = Joined(CheckWorld(dir, {}, {MapRange{2, 3}}));
  // The loader turns about one "0" in twenty into "6": the share is of the map as loaded.
  EXPECT_EQ(strict.rfind("map 2: 7", 0), 0u) << strict;
  // The share depends on the loader's draw, so the exact text starts after its digits. 3 empty
  // blocks of 2 * 9 = 18 are 16.7 %.
  EXPECT_NE(strict.find(
                " % of the map is \"0\" (at most 70 % of one tile)\n"
                "map 3: 3 of its 9 counted blocks hold nothing (at most 1): block (0, 0), cells (0-39, "
                "0-29); block (1, 0), cells (40-79, 0-29); block (2, 0), cells (80-119, 0-29)\n"
                "world: 3 of the 18 counted blocks of the strict maps hold nothing (16.7 %; at most 5 %)\n"),
            std::string::npos)
      << strict;
  // The strict maps outside the checked range are not checked.
  EXPECT_EQ(Joined(CheckWorld(dir, MapRange{3, 3}, {MapRange{0, 104}})).rfind("map 3: 3 of its 9", 0), 0u);
  EXPECT_EQ(Joined(CheckWorld(dir, MapRange{5, 9}, {MapRange{2, 3}})), "");
}

// The problems of map 3, checked strict, whose text holds `about`.
std::string ProblemsAbout(FixtureWorld& world, const std::string& about,
                          const DesignExceptions& exceptions = {}) {
  // These worlds may break other rules on the way, so a test picks the lines of its own rule by a
  // phrase from them. The world is written first, which lets callers check its dir() again
  // afterwards.
  std::string found;
  for (const std::string& line : Lines(CheckWorld(world.write(), {}, {MapRange{3, 3}}, exceptions)))
    if (line.find(about) != std::string::npos) found += line + "\n";
  return found;
}

TEST(WorldCheck, AStrictMapLeavesRoomToWalkRaftWaterIncluded) {
  const std::string about = "can be walked on";
  struct Case {
    const char* name;
    int solidRows;   // rows of rock from the top, of 90
    char water;      // the kind of the rows below them, down to row 71
    int solidExtra;  // rock cells more, in row 72
    std::string expected;
  };
  // A map has 10800 cells, so a fifth is 2160. 72 rows of rock leave 18 * 120 = 2160, just enough;
  // one rock more leaves 2159, or 19.99 %, shown as 19.9 and not rounded up to the limit.
  const std::vector<Case> cases = {
      {"a fifth left to walk", 72, '1', 0, ""},
      {"one cell short of it", 72, '1', 1,
       "map 3: only 19.9 % of the map can be walked on, water the Raft crosses included (at least 20 %)\n"},
      {"raft water is room to walk", 40, '2', 1, ""},
      {"a current too", 40, 'v', 1, ""},
      {"deep water is not", 40, '3', 1,
       "map 3: only 19.9 % of the map can be walked on, water the Raft crosses included (at least 20 %)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    MakeClean(world);
    MakeFull(world, 3);
    // With 40 rows of rock the water takes 32 rows, 3840 cells. Counted, they lift the 2159 floor
    // cells to 5999; not counted, they leave the map one cell short.
    for (int y = 0; y < 72; ++y)
      for (int x = 0; x < 120; ++x) world.set(3, x, y, y < c.solidRows ? '1' : c.water);
    for (int x = 0; x < c.solidExtra; ++x) world.set(3, x, 72, '1');
    EXPECT_EQ(ProblemsAbout(world, about), c.expected);
  }
}

TEST(WorldCheck, HoleFieldsOfAStrictMapStayWithinTheirSize) {
  const std::string about = "hole cells";
  struct Case {
    const char* name;
    std::function<void(FixtureWorld&)> dig;
    std::string expected;
  };
  // A shaft of 10 x 12 cells from (50, 40), of all four hole kinds.
  auto shaft = [](FixtureWorld& w) {
    for (int y = 40; y < 52; ++y)
      for (int x = 50; x < 60; ++x) w.set(3, x, y, ";{|}"[(x + y) % 4]);
  };
  // The 121st hole at (49, 45) touches the shaft's left side. The field is still named by (50,
  // 40), its first cell when rows are read from the top, not by its leftmost one.
  const std::vector<Case> cases = {
      {"120 joined holes", shaft, ""},
      {"121", [&](FixtureWorld& w) { shaft(w), w.set(3, 49, 45, ';'); },
       "map 3 (50, 40): a field of 121 joined hole cells starts here (at most 120): give it a shape, with "
       "bridges and ledges\n"},
      {"touching at a corner only",
       [&](FixtureWorld& w) {
         // These 20 holes meet the shaft at the corner between (59, 51) and (60, 52). Joined over
         // corners, the field would have 140 cells.
         shaft(w);
         for (int y = 52; y < 54; ++y)
           for (int x = 60; x < 70; ++x) w.set(3, x, y, ';');
       },
       ""},
      {"joined by a bridge's end no more",
       [&](FixtureWorld& w) {
         shaft(w);
         for (int x = 50; x < 60; ++x) w.set(3, x, 52, '=');
         for (int x = 50; x < 60; ++x) w.set(3, x, 53, ';');
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    MakeClean(world);
    MakeFull(world, 3);
    c.dig(world);
    EXPECT_EQ(ProblemsAbout(world, about), c.expected);
  }
}

// A rock of 9 x 9 cells with a patch of floor at its top left and a cell of `corner`
// at its bottom right, turned `turns` quarter turns, from (x0, y0).
void PutRock(FixtureWorld& world, int x0, int y0, int turns, char corner = '0') {
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) {
      // A window needs three kinds of cell to count as a shape, and the corner brings the third
      // beside rock and floor. The patch is 2 rows by 3 columns, so a turned rock looks different
      // from an unturned one.
      const char c = i == 8 && j == 8 ? corner : (i < 2 && j < 3 ? '4' : '1');
      int ti = i, tj = j;
      // A quarter turn sends row i, column j to row j, column 8 - i: the corner (8, 8) goes to (8,
      // 0), then to (0, 0). The pair copies both values first; assigned one by one, tj would be
      // worked out from the new ti.
      for (int t = 0; t < turns; ++t) std::tie(ti, tj) = std::pair{tj, 8 - ti};
      world.set(3, x0 + tj, y0 + ti, c);
    }
}

// A hedge, a track and a ditch side by side, `length` cells from (10, 40).
void PutBand(FixtureWorld& world, int length) {
  // The band fills rows 40 to 45, two rows a kind. On a floor of "4", a 9 x 9 window from row 34
  // ends on row 42 and is the first from the top to hold three kinds, which is why the report
  // names row 34.
  for (int x = 10; x < 10 + length; ++x)
    for (int y = 40; y < 46; ++y) world.set(3, x, y, y < 42 ? '5' : y < 44 ? '0' : '2');
}

TEST(WorldCheck, AShapeStampedOverAStrictMapIsRefused) {
  const std::string about = "shape stands";
  struct Case {
    const char* name;
    std::function<void(FixtureWorld&)> stamp;
    std::string expected;
  };
  // Along a band, copies that do not overlap are 9 cells apart: 35 cells have room for three, 36
  // for four, at columns 10, 19, 28 and 37.
  const std::vector<Case> cases = {
      {"three copies",
       [](FixtureWorld& w) { PutRock(w, 5, 5, 0), PutRock(w, 30, 5, 0), PutRock(w, 60, 50, 0); }, ""},
      {"four, two of them turned",
       [](FixtureWorld& w) {
         PutRock(w, 5, 5, 0), PutRock(w, 30, 5, 1), PutRock(w, 60, 50, 2), PutRock(w, 100, 70, 3);
       },
       "map 3 (5, 5): the same 9 x 9 shape stands 4 times (at most 3), its first cells at (5, 5), (30, 5), "
       "(60, "
       "50), (100, 70)\n"},
      {"\"6\" is \"0\"",
       [](FixtureWorld& w) {
         // The loader may turn the "0" of a corner into "6", so the two count as one kind;
         // otherwise the number of copies would depend on its draw.
         PutRock(w, 5, 5, 0), PutRock(w, 30, 5, 0), PutRock(w, 60, 50, 0, '6'), PutRock(w, 100, 70, 0, '6');
       },
       "map 3 (5, 5): the same 9 x 9 shape stands 4 times (at most 3), its first cells at (5, 5), (30, 5), "
       "(60, "
       "50), (100, 70)\n"},
      {"a fourth of another kind",
       [](FixtureWorld& w) {
         PutRock(w, 5, 5, 0), PutRock(w, 30, 5, 0), PutRock(w, 60, 50, 0), PutRock(w, 100, 70, 0, '2');
       },
       ""},
      // A straight band holds the same window all along: copies that overlap count once.
      {"a straight band of 35 cells", [](FixtureWorld& w) { PutBand(w, 35); }, ""},
      {"of 36", [](FixtureWorld& w) { PutBand(w, 36); },
       "map 3 (10, 34): the same 9 x 9 shape stands 4 times (at most 3), its first cells at (10, 34), (19, "
       "34), (28, 34), (37, 34)\n"},
      {"two kinds are no shape",
       [](FixtureWorld& w) {
         // Five copies would be over the limit, but rock and floor are just two kinds.
         for (int x : {5, 20, 35, 50, 65}) PutRock(w, x, 5, 0, '1');
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    MakeClean(world);
    c.stamp(world);
    EXPECT_EQ(ProblemsAbout(world, about), c.expected);
  }
}

TEST(WorldCheck, TheMapsADesignNeedsAreExceptedByName) {
  FixtureWorld world;
  MakeClean(world);
  // One map is made to break three rules: rock down to row 79 leaves at most 1200 cells, or 11 %,
  // to walk on; 8 rows of 16 holes are a field of 128; and the same rock stands four times.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) world.set(3, x, y, '1');
  for (int y = 82; y < 90; ++y)
    for (int x = 0; x < 16; ++x) world.set(3, x, y, ';');
  for (int x : {20, 40, 60, 80}) PutRock(world, x, 81, 0);
  const std::string rules[] = {"can be walked on", "hole cells", "shape stands"};
  // Besides checking, these calls write the files that CheckWorld reads from dir() below.
  for (const std::string& rule : rules) EXPECT_NE(ProblemsAbout(world, rule), "") << rule;
  // The figures say as much, strict or not.
  const CheckReport loose = CheckWorld(world.dir());
  EXPECT_EQ(FormatDensity(loose.density[3]).back(), "map 3: stamp at (20, 81), (40, 81), (60, 81), (80, 81)");
  const std::string summary = FormatDensitySummary(loose.density);
  EXPECT_NE(
      summary.find("; 1 map under 20 % walkable; 1 map with a hole field over 120; 1 map with stamps (1 "
                   "stamp)"),
      std::string::npos)
      << summary;

  const std::vector<DesignException> thin = {{3, "a mine shaft"}}, holes = {{3, "a tower's great hole"}},
                                     rows = {{3, "a row of houses"}};
  const DesignExceptions excepted{thin, holes, rows};
  for (const std::string& rule : rules) EXPECT_EQ(ProblemsAbout(world, rule, excepted), "") << rule;
  // Another map's entry excepts nothing here.
  const std::vector<DesignException> other = {{4, "a mine shaft"}};
  EXPECT_NE(ProblemsAbout(world, rules[0], {other, {}, {}}), "");

  // The exceptions have a limit of their own: six entries are one too many, and the problem is put
  // to the world and not to a map.
  const std::vector<DesignException> six = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}};
  EXPECT_EQ(ProblemsAbout(world, "excepted", {six, {}, {}}),
            "world: 6 maps are excepted from the walkable share (at most 5)\n");
}

TEST(WorldCheck, SignsOfAStrictMapAreWrittenInOneHand) {
  struct Case {
    const char* text;
    std::string expected;  // "" for a sign that keeps the rules
  };
  const std::string compass =
      "; the compass words are spelt \"north-east\" (\"North-east\" first in a sentence), \"south-east\", "
      "\"south-west\", \"north-west\"\n";
  const std::vector<Case> cases = {
      {"South-east: the harbour. The road bends north-west, then north-east.", ""},
      {"The ferry leaves at dawn.  Be on time.",
       "map 3 (10, 20): the sign has two spaces together (one is enough): \"The ferry leaves at dawn.  Be on "
       "time.\"\n"},
      {"The mill stands to the northeast.", "map 3 (10, 20): the sign spells \"northeast\"" + compass},
      {"Southwest lies the marsh.", "map 3 (10, 20): the sign spells \"Southwest\"" + compass},
      {"The road runs North-East.", "map 3 (10, 20): the sign spells \"North-East\"" + compass},
      {"The road runs south-West.", "map 3 (10, 20): the sign spells \"south-West\"" + compass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FixtureWorld world;
    MakeClean(world);
    MakeFull(world, 3);
    world.setLine(3, 20, SignRow(c.text));
    EXPECT_EQ(ProblemsAbout(world, "the sign"), c.expected);
    // The hand is asked of the strict maps only.
    EXPECT_EQ(Joined(CheckWorld(world.dir())), "");
  }

  FixtureWorld world;
  MakeClean(world);
  MakeFull(world, 3);
  MakeFull(world, 2);
  // Rows 20, 50 and 70 keep clear of the teleporter rows 15, 45 and 75, so no block becomes empty
  // and the whole report can be compared. Both later signs are measured against the first, at row
  // 20.
  for (const int y : {20, 50, 70}) world.setLine(3, y, SignRow("The summit."));
  world.setLine(2, 20, SignRow("The summit."));  // another map may say it again
  EXPECT_EQ(Joined(CheckWorld(world.write(), {}, {MapRange{2, 3}})),
            "map 3 (10, 50): the sign says word for word what the sign at (10, 20) says: \"The summit.\"\n"
            "map 3 (10, 70): the sign says word for word what the sign at (10, 20) says: \"The summit.\"\n");
}

int RunTool(const std::string& arguments) {
  const int status =
      std::system((std::string(TOLVARIN_CHECK_WORLD_EXE) + " " + arguments + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// 0 means no problem, 1 problems found, 2 a wrong command line and 3 a world that cannot be read,
// so a calling script can tell a faulty world from a faulty call.
TEST(WorldCheck, TheToolSaysByItsExitStatusWhatItFound) {
  FixtureWorld world;
  MakeClean(world);
  const std::string dir = world.write();
  EXPECT_EQ(RunTool(dir), 0);
  EXPECT_EQ(RunTool(dir + " --maps 0-48"), 0);
  EXPECT_EQ(RunTool(""), 2);
  EXPECT_EQ(RunTool(dir + " --maps 9-2"), 2);
  EXPECT_EQ(RunTool(dir + " --maps"), 2);
  EXPECT_EQ(RunTool(dir + " --colour"), 2);
  EXPECT_EQ(RunTool(dir + " --strict 3-1"), 2);
  EXPECT_EQ(RunTool(dir + " --strict 3-6"), 1);  // every screen of the plain world is empty
  EXPECT_EQ(RunTool(dir + "/no-such-folder"), 3);
  // Rock on the landing of map 2's right edge. The tool reads the files, so the change counts
  // after write(), and the range 5-9 still passes because the fault belongs to map 2.
  world.set(3, 1, 40, '1');
  world.write();
  EXPECT_EQ(RunTool(dir), 1);
  EXPECT_EQ(RunTool(dir + " --maps 5-9"), 0);
}

}  // namespace
}  // namespace tolvarin::worldcheck
