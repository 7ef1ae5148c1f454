// The route planner on fixture worlds: each route is planned in-process, and the
// script it writes is replayed through the real executable, which must end in the
// same game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "route/route_file.h"
#include "route/route_planner.h"
#include "state/data_error.h"
#include "support/fixture_world.h"

namespace tolvarin {
namespace {

using route::ParseRoute;
using route::RouteError;
using route::RoutePlanner;
using route::RouteSetup;

// Returns the command's joined output and sets `status` to its exit code, or to -1 when it did not
// exit by itself. If no pipe can be opened `status` keeps the caller's value, which is why callers
// start it at -1.
std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int raw = pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

// The seed and save name must equal the ones PlanAndReplay puts on the command line; with others
// the replay would not start from the planner's game.
RouteSetup WalkSetup(const std::string& dataDir) {
  RouteSetup setup;
  setup.dataDir = dataDir;
  setup.seed = 1;
  setup.saveName = "*walk";
  return setup;
}

// Plans the route, replays its script through the executable and checks that the
// replay ends where the planner did. Returns the replay's dump.
nlohmann::json PlanAndReplay(const std::string& dataDir, const std::string& route) {
  // The planner plays the route in its own Game while it plans, so planner.game() below is already
  // at the end of the route. A route that fails throws here, before the executable is started.
  RoutePlanner planner(WalkSetup(dataDir));
  planner.follow(ParseRoute(route, "test.route"), "test.route");
  const std::string scriptFile = dataDir + "/route-script.txt";
  const std::string dumpFile = dataDir + "/route-dump.json";
  // The temporary stream closes at the semicolon, so the script is complete when the executable
  // opens it. It lies in the world's own folder and goes away with it.
  std::ofstream(scriptFile, std::ios::binary) << planner.script({"made by the route test"});

  int status = -1;
  // The quotes round *walk keep the shell from expanding the star as a file pattern.
  const std::string output =
      RunCommand(std::string(TOLVARIN_EXE) + " --headless --seed 1 --save-name '*walk' --data " + dataDir +
                     " --script " + scriptFile + " --dump " + dumpFile,
                 status);
  // A fatal ASSERT cannot be used in a function that returns a value, so the test goes on after a
  // bad status. If no dump was written, the parse below throws and the test fails there.
  EXPECT_EQ(status, 0) << output;
  std::ifstream in(dumpFile);
  const nlohmann::json dump = nlohmann::json::parse(in);
  const Game& g = planner.game();
  EXPECT_EQ(dump["Turn"], g.Turn);
  EXPECT_EQ(dump["CurMap"], g.CurMap);
  EXPECT_EQ(dump["Player"], nlohmann::json::array({g.Player.X, g.Player.Y}));
  EXPECT_EQ(dump["Items"], nlohmann::json(g.Items));
  EXPECT_EQ(dump["Tries"], g.Tries);
  EXPECT_EQ(dump["Score"], g.Score);
  return dump;
}

// Returns the message of the RouteError that stops the route, or an empty string when the route
// succeeds. Other exceptions pass through to the test. A setup that already names a data folder is
// used unchanged and `dataDir` is then ignored; otherwise WalkSetup fills in everything.
std::string FailureOf(const std::string& dataDir, const std::string& route, RouteSetup setup = {}) {
  if (setup.dataDir.empty()) setup = WalkSetup(dataDir);
  try {
    RoutePlanner planner(setup);
    planner.follow(ParseRoute(route, "test.route"), "test.route");
  } catch (const RouteError& e) {
    return e.what();
  }
  return "";
}

// The wall fills rows 60 to 88 of column 15, so the way from row 80 to the goal ten columns to the
// right has to climb above row 60 and come down again. The unchanged 3 tries show that the detour
// cost none.
TEST(RoutePlanner, WalksRoundAWall) {
  testing::FixtureWorld world;
  // A wall between the start (10, 80) and the goal, open only at its top end.
  for (int y = 60; y <= 88; ++y) world.set(0, 15, y, '1');
  const std::string dir = world.write();
  const nlohmann::json dump =
      PlanAndReplay(dir, "# round the wall\nwalk 20 80\nexpect at 20 80\nexpect map 0\n");
  EXPECT_EQ(dump["Player"], nlohmann::json::array({20, 80}));
  EXPECT_EQ(dump["Tries"], 3);
}

// From (10, 1) the step up crosses row 0 and lands on map 1 at (10, 88); two more steps up give
// row 86, the position checked at the end.
TEST(RoutePlanner, StepsAcrossAnEdgeIntoTheNeighbour) {
  testing::FixtureWorld world;
  const std::string dir = world.write();
  // The top edge of map 0 leads to map 1; the player arrives one cell inside its bottom edge.
  const nlohmann::json dump =
      PlanAndReplay(dir, "walk 10 1\nstep up\nexpect map 1\nexpect at 10 88\nstep up 2\n");
  EXPECT_EQ(dump["CurMap"], 1);
  EXPECT_EQ(dump["Player"], nlohmann::json::array({10, 86}));
  EXPECT_EQ(dump["State"], 0);
}

// The water starts at column 56 and ends at 65, which leaves the ride's end columns 55 and 66 dry.
// The player boards from column 54 and gets off at 67, on the far side of the river.
TEST(RoutePlanner, CrossesWaterOnARide) {
  testing::FixtureWorld world;
  // Ride A of map 0 sweeps columns 55..66 of row 87; water under its path, and a
  // river down column 60 that only the ride crosses.
  for (int x = 56; x <= 65; ++x) world.set(0, x, 87, '2');
  for (int y = 1; y <= 88; ++y) world.set(0, 60, y, '2');
  const std::string dir = world.write();
  // Shows first that the goal is out of reach on foot; without this the replay below could succeed
  // without needing the ride.
  EXPECT_NE(FailureOf(dir, "walk 70 80\n").find("test.route:1: walk 70 80: (70, 80) cannot be reached"),
            std::string::npos);
  const nlohmann::json dump = PlanAndReplay(dir,
                                            "walk 54 87\n"
                                            "ride A right\n"
                                            "ride-off right 67 87\n"
                                            "expect at 67 87\n"
                                            "walk 70 80\n");
  EXPECT_EQ(dump["Player"], nlohmann::json::array({70, 80}));
  EXPECT_EQ(dump["OnRideA"], false);
}

TEST(RoutePlanner, PicksUpAnItemAndOpensADoor) {
  testing::FixtureWorld world;
  // The item's text between "!" and "@" takes 9 characters in the file but only one cell on the
  // map: 30 + 1 + 89 = 120 cells. The key therefore lies at column 30, where the route walks to.
  world.setLine(0, 70, std::string(30, '4') + "!Red Key@" + std::string(89, '4'));
  // A red door in a wall round (40..44, 60..64), with the goal inside.
  for (int x = 40; x <= 44; ++x)
    for (int y = 60; y <= 64; ++y)
      if (x == 40 || x == 44 || y == 60 || y == 64) world.set(0, x, y, '1');
  // The door replaces the middle of the bottom wall. The player stands below it at (42, 65), faces
  // it with a step up and opens it, and (42, 62) is the middle of the closed room.
  world.set(0, 42, 64, '(');
  const std::string dir = world.write();
  const nlohmann::json dump = PlanAndReplay(dir,
                                            "walk 30 70\n"
                                            "expect item Red Key   # picked up\n"
                                            "walk 42 65\n"
                                            "step up     # face the door\n"
                                            "char O\n"
                                            "walk 42 62\n"
                                            "expect at 42 62\n");
  EXPECT_EQ(dump["Items"], nlohmann::json::array());  // the key opened the door
  EXPECT_EQ(dump["Player"], nlohmann::json::array({42, 62}));
}

// Walks the same 24 columns, from 58 to 82 in row 18, on both maps and compares the turns used.
// Map 12 gives the time of an undisturbed walk.
TEST(RoutePlanner, WaitsForHazardsToPass) {
  testing::FixtureWorld world;
  // Map 11's hazards sweep rows 14..21 in columns 66, 72 and 75: a corridor of
  // those rows, walled above and below, has to be crossed through their paths.
  // Map 12 has the same corridor and no hazards.
  for (const int map : {11, 12})
    for (int x = 55; x <= 85; ++x) {
      world.set(map, x, 13, '1');
      world.set(map, x, 22, '1');
    }
  const std::string dir = world.write();
  int turns[2] = {};
  for (const int map : {11, 12}) {
    RouteSetup setup = WalkSetup(dir);
    setup.from = route::FromStart{map, 58, 18, {}};
    RoutePlanner planner(setup);
    planner.follow(ParseRoute("walk 82 18\nexpect tries 3\n", "test.route"), "test.route");
    EXPECT_EQ(planner.game().Player.X, 82);
    EXPECT_EQ(planner.game().Tries, 3);
    // Index 0 is map 11 with the hazards, index 1 is map 12 without them.
    turns[map - 11] = planner.game().Turn;
  }
  // Among the hazards the walk stopped to let them pass.
  EXPECT_GT(turns[0], turns[1]);
}

// The water fills column 50 over all 90 rows, so no way round it exists on this map between column
// 45 and column 55.
TEST(RoutePlanner, TestStartWithItems) {
  testing::FixtureWorld world;
  for (int y = 0; y < 90; ++y) world.set(5, 50, y, '2');
  const std::string dir = world.write();
  RouteSetup setup = WalkSetup(dir);
  setup.from = route::FromStart{5, 45, 40, {"Raft"}};
  RoutePlanner planner(setup);
  planner.follow(ParseRoute("expect map 5\nexpect item Raft\nwalk 55 40\n", "test.route"), "test.route");
  EXPECT_EQ(planner.game().Player.X, 55);
  // Without the raft the river stops the walk.
  setup.from->items.clear();
  // The setup already has its data folder, so FailureOf keeps its start on map 5; the emptied item
  // list is the only difference from the run above.
  EXPECT_NE(FailureOf(dir, "walk 55 40\n", setup).find("cannot be reached"), std::string::npos);
}

TEST(RoutePlanner, FailuresNameTheRouteLine) {
  testing::FixtureWorld world;
  for (int x = 29; x <= 31; ++x)
    for (int y = 29; y <= 31; ++y)
      if (x != 30 || y != 30) world.set(0, x, y, '1');
  // Fire ringed by frozen water, which does not burn, so it stays one cell.
  for (const auto& [x, y] : {std::pair{11, 80}, {12, 79}, {12, 81}, {13, 80}}) world.set(0, x, y, ':');
  world.set(0, 12, 80, '^');
  const std::string dir = world.write();
  struct Case {
    const char* route;
    const char* message;
  } cases[] = {
      {"walk 12 78\n\nwalk 30 30\n", "test.route:3: walk 30 30: (30, 30) cannot be reached from (12, 78)"},
      {"expect map 4\n", "test.route:1: expect map 4: the player is on map 0"},
      {"expect at 1 2\n", "test.route:1: expect at 1 2: the player is at (10, 80)"},
      {"expect item Raft\n", "test.route:1: expect item Raft: the player holds no \"Raft\" (items: none)"},
      {"step right\nstep right\n", "test.route:2: step right: found no safe moment"},
      {"char Q\nstep left\n", "test.route:2: step left: the quit prompt is up"},
      {"ride B\n", "test.route:1: ride B: map 0 has no ride B"},
      {"ride-off left 3 3\n", "the player is not carried by a ride"},
  };
  // The FailureOf call after "<<" plans the route a second time, but only when the check has
  // failed.
  for (const Case& c : cases)
    EXPECT_NE(FailureOf(dir, c.route).find(c.message), std::string::npos) << FailureOf(dir, c.route);
}

// These faults are found by ParseRoute alone, before there is a world or a game. They are caught
// as DataError, not as the RouteError that FailureOf expects.
TEST(RouteFile, BadLinesNameFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"walk 3\n", "r.route:1: write it as: walk X Y"},
      {"\n# fine\nwalk 130 4\n", "r.route:3: there is no cell (130, 4)"},
      {"step sideways\n", "step needs a direction"},
      {"step left 0\n", "step needs a count of 1 or more"},
      {"fire L\n", "fire needs a weapon key"},
      {"ride C\n", "ride needs A or B"},
      {"ride-off left 3\n", "write it as: ride-off DIR X Y"},
      {"expect item\n", "expect item needs an item name"},
      {"expect map 105\n", "maps are numbered 0 to 104"},
      {"jump 3 4\n", "unknown command \"jump\""},
      {"char ab\n", "char needs one printable character"},
  };
  for (const Case& c : cases) {
    try {
      ParseRoute(c.text, "r.route");
      // Reached only when the parser accepted the bad line; without it a missing exception would
      // pass unnoticed.
      ADD_FAILURE() << c.text;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // The good lines show what the parser normalises: a command word may start with a capital, the
  // comment and the blanks before it are cut from `text`, an item name may hold a space, and "b"
  // becomes 'B'. A ride without a direction leaves `dir` empty.
  const auto route = ParseRoute("Walk 3 4  # there\nchar 13\nexpect item Blue Key\nride b\n", "r.route");
  ASSERT_EQ(route.size(), 4u);
  EXPECT_EQ(route[0].x, 3);
  EXPECT_EQ(route[0].text, "Walk 3 4");
  EXPECT_EQ(route[1].code, 13);
  EXPECT_EQ(route[2].name, "Blue Key");
  EXPECT_EQ(route[3].ride, 'B');
  EXPECT_EQ(route[3].dir, std::nullopt);
}

// The tool's exit status tells the outcomes apart: 0 when the script was written, 1 when the route
// failed, 2 when the command line is incomplete.
TEST(RouteTool, WritesAScriptOrSaysWhatFailed) {
  testing::FixtureWorld world;
  const std::string dir = world.write();
  std::ofstream(dir + "/good.route") << "walk 12 80\n";
  std::ofstream(dir + "/bad.route") << "walk 12 80\nexpect map 3\n";
  int status = -1;
  std::string out =
      RunCommand(std::string(TOLVARIN_ROUTE_EXE) + " --data " + dir + " --seed 1 --save-name '*walk' " + dir +
                     "/good.route -o " + dir + "/good.txt",
                 status);
  EXPECT_EQ(status, 0) << out;
  std::ifstream script(dir + "/good.txt");
  std::stringstream text;
  text << script.rdbuf();
  // The script carries the seed and save name it was planned with, which a replay has to repeat.
  EXPECT_NE(text.str().find("--seed 1 --save-name '*walk' --script"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("hold Right"), std::string::npos);

  out = RunCommand(
      std::string(TOLVARIN_ROUTE_EXE) + " --data " + dir + " " + dir + "/bad.route -o " + dir + "/bad.txt",
      status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("bad.route:2: expect map 3: the player is on map 0"), std::string::npos) << out;

  // The route itself is the good one, so status 2 can only come from the absent -o option.
  out = RunCommand(std::string(TOLVARIN_ROUTE_EXE) + " --data " + dir + " " + dir + "/good.route", status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("-o SCRIPT_FILE is needed"), std::string::npos) << out;
}

}  // namespace
}  // namespace tolvarin
