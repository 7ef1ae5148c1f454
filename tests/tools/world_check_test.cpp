#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"
#include "sim/rides_hazards.h"
#include "support/fixture_world.h"
#include "support/recording_platform.h"
#include "tools/world_check/world_checker.h"

namespace tolvarin::worldcheck {
namespace {

using testing::FixtureWorld;

// Every cell "4", with water under the middle of every ride's path and a door on
// each shrine altar: a world that keeps every rule.
void MakeClean(FixtureWorld& world) {
  testing::RecordingPlatform platform;
  auto game = std::make_unique<Game>(platform);
  for (int m = 0; m < kMapCount; ++m) {
    for (const bool rideB : {false, true}) {
      std::vector<TilePos> path;
      for (int32_t frame = 0; frame < 8000; frame += 5)
        path.push_back(rideB ? RideBPos(*game, frame, static_cast<int16_t>(m))
                             : RideAPos(*game, frame, static_cast<int16_t>(m)));
      if (path.front().X < 0) continue;
      // Every ride moves along its row or its column: water between its two ends.
      const bool alongX =
          std::all_of(path.begin(), path.end(), [&](const TilePos& p) { return p.Y == path[0].Y; });
      auto along = [alongX](const TilePos& p) { return alongX ? p.X : p.Y; };
      const auto [lo, hi] = std::minmax_element(
          path.begin(), path.end(), [&](const TilePos& a, const TilePos& b) { return along(a) < along(b); });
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

std::string Joined(const CheckReport& report) {
  std::string all;
  for (const std::string& line : Lines(report)) all += line + "\n";
  return all;
}

CheckReport Check(FixtureWorld& world, MapRange range = {}) {
  return CheckWorld(world.write(), range);
}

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
  const CheckReport report = Check(world);
  ASSERT_TRUE(report.readable);
  const std::vector<std::string> lines = Lines(report);
  ASSERT_EQ(lines.size(), 3u) << Joined(report);
  EXPECT_EQ(lines[0], "map 7: " + world.dir() + "/juskF.tvm:5: the row has only 100 cells; a row needs 120");
  EXPECT_EQ(lines[1],
            "map 9: " + world.dir() + "/juskH.tvm:3: the sign in column 0 has no closing \"@\" on its line");
  EXPECT_EQ(lines[2],
            "map 40: " + world.dir() + "/coinA.tvm:2: the map file has only 1 line; a map needs 90");
}

TEST(WorldCheck, TheMarkLimitHoldsForTheWholeWorld) {
  FixtureWorld world;
  MakeClean(world);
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

int RunTool(const std::string& arguments) {
  const int status =
      std::system((std::string(TOLVARIN_CHECK_WORLD_EXE) + " " + arguments + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
  EXPECT_EQ(RunTool(dir + "/no-such-folder"), 3);
  world.set(3, 1, 40, '1');
  world.write();
  EXPECT_EQ(RunTool(dir), 1);
  EXPECT_EQ(RunTool(dir + " --maps 5-9"), 0);
}

}  // namespace
}  // namespace tolvarin::worldcheck
