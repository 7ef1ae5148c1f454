// A scripted run of the real executable in which the player walks off the top of
// the first map and back down again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/fixture_world.h"

namespace tolvarin {
namespace {

int RunGame(const std::string& arguments, std::string& output) {
  const std::string command = std::string(TOLVARIN_EXE) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int raw = pclose(pipe);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

TEST(WalkAcrossEdge, UpIntoTheNextMapAndBack) {
  testing::FixtureWorld world;  // open floor everywhere
  const std::string dir = world.write();
  // The player starts at (10, 80) on map 0. Holding Up steps at polls 1, 3, 4, ...
  // (polls fall on frames 2, 7, 12, ...), so the 80th step, onto row 0, comes at the
  // 81st poll, turn 402, and crosses into map 1.
  {
    std::ofstream script(dir + "/walk.txt");
    script << "# up to the edge of map 0\n"
              "1 hold Up\n"
              "401 dump "
           << dir
           << "/before.json\n"
              "403 release Up\n"
              "405 dump "
           << dir
           << "/top.json\n"
              "\n"
              "420 hold Down\n"
              "430 release Down\n";
  }
  std::string output;
  const int status = RunGame("--headless --seed 1 --no-save --data " + dir + " --script " + dir +
                                 "/walk.txt --dump " + dir + "/end.json",
                             output);
  ASSERT_EQ(status, 0) << output;

  const auto before = ReadJson(dir + "/before.json");
  EXPECT_EQ(before["CurMap"], 0);
  EXPECT_EQ(before["Player"], nlohmann::json::array({10, 1}));

  const auto top = ReadJson(dir + "/top.json");
  EXPECT_EQ(top["Turn"], 405);
  EXPECT_EQ(top["FrameCount"], 405) << "the transition runs inside one frame";
  EXPECT_EQ(top["CurMap"], 1);
  EXPECT_EQ(top["NextMap"], 0);
  EXPECT_EQ(top["Player"], nlohmann::json::array({10, 88}));
  EXPECT_EQ(top["Facing"], 1);
  EXPECT_EQ(top["Banner"], "Initializa Plains");
  EXPECT_EQ(top["State"], 0) << "the banner was shown at the next frame";
  EXPECT_EQ(top["SleptMs"], 2000);
  EXPECT_EQ(top["ViewY"], 60);

  // One step down from row 88 reaches the bottom edge of map 1, which leads back to map 0.
  const auto end = ReadJson(dir + "/end.json");
  EXPECT_EQ(end["Turn"], 430);
  EXPECT_EQ(end["CurMap"], 0);
  EXPECT_EQ(end["NextMap"], 1);
  EXPECT_EQ(end["Player"], nlohmann::json::array({10, 1}));
  EXPECT_EQ(end["ViewY"], 0);
  EXPECT_EQ(end["SleptMs"], 3000);
}

}  // namespace
}  // namespace tolvarin
