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

#ifdef TOLVARIN_ROUTE_EXE
// The script's lines without its comments.
std::vector<std::string> Events(const fs::path& script) {
  std::vector<std::string> lines;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// Nobody writes key timings by hand: the committed script is what the route tool
// makes of the route's area parts.
TEST(Walkthrough, IsWhatTheRouteToolMakesOfTheRoute) {
  if (!fs::exists(kWalkthrough)) GTEST_SKIP() << kWalkthrough << " is not there yet";
  const fs::path work = fs::temp_directory_path() / ("tolvarin-route-" + std::to_string(getpid()));
  fs::create_directories(work);
  const fs::path route = work / "route.txt", script = work / "win.txt";
  {
    std::vector<fs::path> parts;
    for (const auto& entry : fs::directory_iterator(kWalkthrough.parent_path() / "route"))
      if (entry.path().extension() == ".txt") parts.push_back(entry.path());
    std::sort(parts.begin(), parts.end());
    std::ofstream out(route);
    for (const fs::path& part : parts) out << std::ifstream(part).rdbuf();
  }
  const std::string command = std::string(TOLVARIN_ROUTE_EXE) + " --data " + TOLVARIN_BUILD_DATA_DIR +
                              " --seed 1 --save-name '*walk' " + route.string() + " -o " + script.string();
  ASSERT_EQ(RunCommand(command), 0) << command;
  EXPECT_EQ(Events(script), Events(kWalkthrough)) << "run scripts/make-walkthrough.sh";
  fs::remove_all(work);
}
#endif

}  // namespace
}  // namespace tolvarin
