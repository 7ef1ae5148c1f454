// Runs the real executable as the outside tests do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/media/bitmap_file.h"
#include "support/fixture_world.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

using testing::RunGame;
using testing::RunResult;

// A dump that is absent or malformed makes parse throw, which fails the calling test.
nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

TEST(EndToEnd, StartUpDumpOnAFixtureWorld) {
  testing::FixtureWorld world;
  // The sign's text sits inside the row, from ? to @, and takes up one cell: the ? plus 119 cells
  // of 4 make a row of 120.
  world.setLine(0, 3, "?Welcome to the plains@" + std::string(119, '4'));
  const std::string dir = world.write();
  const std::string dump = dir + "/state.json";
  const RunResult r = RunGame("--headless --seed 1 --turns 0 --no-save --data " + dir + " --dump " + dump);
  ASSERT_EQ(r.status, 0) << r.output;
  const auto j = ReadJson(dump);
  EXPECT_EQ(j["Turn"], 0);
  EXPECT_EQ(j["CurMap"], 0);
  EXPECT_EQ(j["Player"], nlohmann::json::array({10, 80}));
  EXPECT_EQ(j["Checkpoint"], nlohmann::json::array({10, 80, 0}));
  EXPECT_EQ(j["Banner"], "Initializa Plains");
  EXPECT_EQ(j["State"], 5);
  EXPECT_EQ(j["Tries"], 3);
  EXPECT_EQ(j["Items"], nlohmann::json::array({"Jump Boots", "Autumn Flag"}));
  EXPECT_EQ(j["Music"]["Piece"], "adventure.mid");
  EXPECT_EQ(j["Music"]["Playing"], true);
  EXPECT_EQ(j["Creatures"].size(), 108u);
  EXPECT_EQ(j["Waves"].size(), 10u);
  EXPECT_EQ(j["Map"].size(), 90u);
  // Once loaded, the row keeps just the ? as a cell, so a 4 follows at once; the text turns up
  // under Long with the 0 and 3 given to setLine.
  EXPECT_EQ(j["Map"][3].get<std::string>().substr(0, 2), "?4");
  EXPECT_EQ(j["Long"], nlohmann::json::parse(R"([[0, 3, "?Welcome to the plains"]])"));
  EXPECT_TRUE(j["Ended"].is_null());
}

TEST(EndToEnd, SaveNameFromTheCommandLine) {
  testing::FixtureWorld world;
  const std::string dir = world.write();
  const std::string dump = dir + "/state.json";
  const RunResult r = RunGame("--headless --turns 0 --save-name '*walk' --data " + dir + " --dump " + dump);
  ASSERT_EQ(r.status, 0) << r.output;
  const auto j = ReadJson(dump);
  // The star typed on the command line is gone from the name the game reports, and this run starts
  // without the two items seen in the --no-save run.
  EXPECT_EQ(j["SaveName"], "walk");
  EXPECT_TRUE(j["Items"].empty());
}

TEST(EndToEnd, BadDataNamesTheFileAndLine) {
  testing::FixtureWorld world;
  world.setLine(4, 6, "44?never closed");
  const std::string dir = world.write();
  const RunResult r = RunGame("--headless --turns 0 --no-save --data " + dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.output.find("juskC.tvm:7"), std::string::npos) << r.output;
}

TEST(EndToEnd, BadCommandLinesExitWithTwo) {
  testing::FixtureWorld world;
  const std::string dir = world.write();
  // The data folder is valid throughout, so status 2 has to come from the arguments: an unknown
  // option, --headless with nothing to run, a number that does not parse, and save names
  // containing path separators.
  for (const std::string args :
       {"--frobnicate", "--headless", "--headless --turns x", "--headless --turns 0 --save ../../etc/passwd",
        "--headless --turns 0 --save-name '*a/b'"}) {
    const RunResult r = RunGame(args + " --data " + dir);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    EXPECT_FALSE(r.output.empty()) << args;
  }
}

TEST(EndToEnd, ShotSavesThePresentedFrame) {
  testing::FixtureWorld world;
  // Two kinds of cell near the start at (10, 80) put more than plain floor into the picture.
  world.set(0, 12, 80, '.');
  world.set(0, 14, 82, '#');
  const std::string dir = world.write();
  const std::string script = dir + "/shot.txt";
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the game starts.
  std::ofstream(script) << "3 shot " << dir << "/frame.bmp\n";
  const RunResult r = RunGame("--headless --seed 1 --no-save --data " + dir + " --script " + script);
  ASSERT_EQ(r.status, 0) << r.output;
  Surface frame;
  ASSERT_TRUE(LoadBmp(dir + "/frame.bmp", frame));
  EXPECT_EQ(frame.width, 640);
  EXPECT_EQ(frame.height, 480);
  // The fixture's tiles are grey levels of their own: the frame shows drawn tiles, not a blank.
  std::set<uint32_t> colours(frame.pixels.begin(), frame.pixels.end());
  // A blank frame would give one colour; the floor and the two cells set above account for three.
  EXPECT_GE(colours.size(), 3u);
}

TEST(EndToEnd, HelpAndVersion) {
  EXPECT_EQ(RunGame("--help").status, 0);
  const RunResult v = RunGame("--version");
  EXPECT_EQ(v.status, 0);
  EXPECT_NE(v.output.find("tolvarin"), std::string::npos);
}

}  // namespace
}  // namespace tolvarin
