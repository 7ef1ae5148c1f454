// The committed walkthrough, played headless on the shipped world as a player
// would start it: a new game with a save name and no items.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

const fs::path kWalkthrough = fs::path(TOLVARIN_SOURCE_DIR) / "tests" / "walkthrough" / "win.txt";

int RunCommand(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

bool Holds(const nlohmann::json& items, const std::string& name) {
  return std::find(items.begin(), items.end(), name) != items.end();
}

TEST(Walkthrough, ReachesTheSecondHalfWithTheFirstHalfsFlagsAndItems) {
  if (!fs::exists(kWalkthrough)) GTEST_SKIP() << kWalkthrough << " is not there yet";
  const fs::path saves = fs::temp_directory_path() / ("tolvarin-walk-" + std::to_string(getpid()));
  fs::create_directories(saves);
  const fs::path dump = saves / "end.json";
  const std::string command = std::string(TOLVARIN_EXE) + " --headless --seed 1 --save-name '*walk' --data " +
                              TOLVARIN_BUILD_DATA_DIR + " --save-dir " + saves.string() + " --script " +
                              kWalkthrough.string() + " --dump " + dump.string();
  ASSERT_EQ(RunCommand(command), 0) << command;
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_TRUE(state["Ended"].is_null()) << state["Ended"];
  EXPECT_EQ(state["CurMap"], 49);
  const nlohmann::json& items = state["Items"];
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Holds(items, "SFlag " + std::to_string(n))) << n;
  for (const char* name : {"Jump Boots", "Autumn Flag", "Raft", "Extinguisher", "Shock Wave", "Freeze Beam",
                           "Napalm", "Winter Flag", "Spring Flag"})
    EXPECT_TRUE(Holds(items, name)) << name;
  // Every SFlag saved the game on the way.
  EXPECT_TRUE(fs::exists(saves / "walk.tvs"));
  fs::remove_all(saves);
}

}  // namespace
}  // namespace tolvarin
