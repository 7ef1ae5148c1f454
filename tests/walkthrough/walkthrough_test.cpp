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

struct Cell {
  int x, y;
};
constexpr Cell kSFlagCells[] = {{41, 65}, {45, 65}, {49, 65}, {53, 65}, {41, 68}, {45, 68},
                                {49, 68}, {53, 68}, {41, 71}, {53, 71}, {41, 74}, {53, 74}};
constexpr Cell kSeasonCells[] = {{95, 40}, {102, 40}, {95, 46}, {102, 46}};

// The turn of the script's last key press: the step onto the door that starts the credits.
int LastHoldTurn(const fs::path& script) {
  int turn = 0;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);)
    if (line.find(" hold ") != std::string::npos) turn = std::stoi(line);
  return turn;
}

nlohmann::json ReadDump(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

char CellOf(const nlohmann::json& state, Cell c) {
  return state["Map"][c.y].get<std::string>()[c.x];
}

// From a new game with nothing to the shrine, the credits and back to map 0.
TEST(Walkthrough, WinsTheGame) {
  if (!fs::exists(kWalkthrough)) GTEST_SKIP() << kWalkthrough << " is not there yet";
  const fs::path work = fs::temp_directory_path() / ("tolvarin-walk-" + std::to_string(getpid()));
  fs::create_directories(work);
  // The same script with a look at the shrine just before the credits' door.
  const fs::path script = work / "win.txt", shrine = work / "shrine.json", end = work / "end.json";
  {
    std::ofstream out(script);
    out << std::ifstream(kWalkthrough).rdbuf();
    out << LastHoldTurn(kWalkthrough) - 1 << " dump " << shrine.string() << "\n";
  }
  const std::string command = std::string(TOLVARIN_EXE) + " --headless --seed 1 --save-name '*walk' --data " +
                              TOLVARIN_BUILD_DATA_DIR + " --save-dir " + work.string() + " --script " +
                              script.string() + " --dump " + end.string();
  ASSERT_EQ(RunCommand(command), 0) << command;

  const nlohmann::json atShrine = ReadDump(shrine);
  EXPECT_EQ(atShrine["CurMap"], 104);
  EXPECT_TRUE(atShrine["Finished"]);
  for (const Cell c : kSFlagCells) EXPECT_EQ(CellOf(atShrine, c), '\'') << c.x << "," << c.y;
  for (const Cell c : kSeasonCells) EXPECT_EQ(CellOf(atShrine, c), '&') << c.x << "," << c.y;

  const nlohmann::json state = ReadDump(end);
  EXPECT_TRUE(state["Ended"].is_null()) << state["Ended"];
  EXPECT_TRUE(state["Finished"]);
  EXPECT_EQ(state["CurMap"], 0) << "the credits end on map 0";
  EXPECT_EQ(state["Banner"], "Initializa Plains");
  for (int n = 1; n <= 12; ++n)
    EXPECT_FALSE(Holds(state["Items"], "SFlag " + std::to_string(n))) << "handed in: " << n;

  // The last SFlag saved the game with all twelve in the list.
  std::ifstream save(work / "walk.tvs");
  std::vector<std::string> lines;
  for (std::string line; std::getline(save, line);) lines.push_back(line.substr(0, line.find('\r')));
  for (int n = 1; n <= 12; ++n)
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SFlag " + std::to_string(n)), lines.end()) << n;
  fs::remove_all(work);
}

// The second walkthrough resumes the save file that the first writes at its sixth
// SFlag and also wins.
TEST(Walkthrough, ResumedFromTheSixthSFlagWinsToo) {
  const fs::path resume = kWalkthrough.parent_path() / "resume.txt";
  if (!fs::exists(resume)) GTEST_SKIP() << resume << " is not there yet";
  int sixth = 0;
  {
    std::ifstream in(resume);
    for (std::string line; std::getline(in, line) && line[0] == '#';)
      if (const auto at = line.find("by turn "); at != std::string::npos)
        sixth = std::stoi(line.substr(at + 8));
  }
  ASSERT_GT(sixth, 0) << "the header names the turn of the sixth SFlag";
  const fs::path work = fs::temp_directory_path() / ("tolvarin-resume-" + std::to_string(getpid()));
  fs::create_directories(work);
  const std::string game = std::string(TOLVARIN_EXE) + " --headless --seed 1 --data " +
                           TOLVARIN_BUILD_DATA_DIR + " --save-dir " + work.string();
  ASSERT_EQ(RunCommand(game + " --save-name '*walk' --script " + kWalkthrough.string() + " --turns " +
                       std::to_string(sixth)),
            0);
  {
    std::ifstream save(work / "walk.tvs");
    std::vector<std::string> lines;
    for (std::string line; std::getline(save, line);) lines.push_back(line.substr(0, line.find('\r')));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SFlag 6"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "SFlag 7"), lines.end());
  }
  const fs::path end = work / "end.json";
  ASSERT_EQ(RunCommand(game + " --save-name walk --script " + resume.string() + " --dump " + end.string()),
            0);
  const nlohmann::json state = ReadDump(end);
  EXPECT_TRUE(state["Ended"].is_null()) << state["Ended"];
  EXPECT_TRUE(state["Finished"]);
  EXPECT_EQ(state["CurMap"], 0);
  fs::remove_all(work);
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
