// Malformed map files, given to the real game and the real world checker. What the
// game reads past (the end of a long row, lines after the last row) it still
// ignores, and the checker names by file and line; what nothing says how to read
// (line ends other than CR LF) the game refuses with exit status 3, and both name
// the file and the line. Neither touches the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::WriteBytes;

using testing::RunCommand;
using testing::RunResult;

// Row y of a map file's lines (without their CR LF).
std::string& Row(std::vector<std::string>& rows, int y) {
  return rows.at(static_cast<std::size_t>(y));
}

std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find("\r\n", pos);
    rows.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return rows;
}

std::string JoinRows(const std::vector<std::string>& rows, const char* end = "\r\n") {
  std::string text;
  for (const std::string& row : rows) text += row + end;
  return text;
}

// The shipped world in a folder of its own, where one map is spoiled.
struct World {
  World() {
    dir = fs::path(::testing::TempDir()) / ("bad-maps-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::copy(TOLVARIN_BUILD_DATA_DIR, dir, fs::copy_options::recursive);
  }
  ~World() { fs::remove_all(dir); }
  fs::path dir;
};

TEST(BadMaps, TheGameIgnoresOrRefusesAndTheCheckerNamesFileAndLine) {
#ifndef TOLVARIN_CHECK_WORLD_EXE
  GTEST_SKIP() << "built without the world checker";
#else
  struct Case {
    const char* what;
    std::function<std::string(std::vector<std::string>&)> spoil;  // the file's new text
    int gameStatus;
    const char* gameSays;  // after "<file>:", or nothing for a run that says nothing
    const char* checkerSays;
  };
  const Case cases[] = {
      {"a row of 121 cells",
       [](std::vector<std::string>& rows) {
         Row(rows, 6) += "4";
         return JoinRows(rows);
       },
       0, nullptr, "7: 1 character past the row's 120 cells, which the game ignores"},
      {"a file of 91 lines",
       [](std::vector<std::string>& rows) {
         rows.push_back(Row(rows, 0));
         return JoinRows(rows);
       },
       0, nullptr, "91: the file goes on past its 90 rows: 1 more line, which the game ignores"},
      {"a file of bare line feeds", [](std::vector<std::string>& rows) { return JoinRows(rows, "\n"); }, 3,
       "1: the line ends in a bare line feed; the lines of a map end in CR LF",
       "1: the line ends in a bare line feed"},
      {"one bare line feed",
       [](std::vector<std::string>& rows) {
         Row(rows, 29) += "\n" + Row(rows, 30);  // line 30, a row with a sign, ends in LF alone
         rows.erase(rows.begin() + 30);
         return JoinRows(rows);
       },
       3, "30: the line ends in a bare line feed", "30: the line ends in a bare line feed"},
      {"the last row without its CR LF",
       [](std::vector<std::string>& rows) {
         std::string text = JoinRows(rows);
         text.resize(text.size() - 2);
         return text;
       },
       3, "90: the last row has no CR LF at its end", "90: the last row has no CR LF"},
      {"a row of 119 cells",
       [](std::vector<std::string>& rows) {
         Row(rows, 45).pop_back();
         return JoinRows(rows);
       },
       3, "46: the row has only 119 cells; a row needs 120", "46: the row has only 119 cells"},
      {"a byte-order mark before the first row",
       [](std::vector<std::string>& rows) { return "\xEF\xBB\xBF" + JoinRows(rows); }, 3,
       "1: column 0 holds code 239, which no tile has", "1: column 0 holds code 239"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const World world;
    const fs::path map = world.dir / "juskC.tvm";  // map 4
    std::vector<std::string> rows = SplitRows(ReadBytes(map));
    ASSERT_EQ(rows.size(), 90u);
    const std::string spoiled = c.spoil(rows);
    WriteBytes(map, spoiled);

    const RunResult game = RunCommand("timeout 20 " + std::string(TOLVARIN_EXE) +
                                      " --headless --turns 0 --no-save --data " + world.dir.string());
    EXPECT_EQ(game.status, c.gameStatus) << game.output;
    if (c.gameSays != nullptr)
      EXPECT_NE(game.output.find(map.string() + ":" + c.gameSays), std::string::npos) << game.output;
    else
      EXPECT_EQ(game.output.find("juskC.tvm"), std::string::npos) << game.output;

    const RunResult checker =
        RunCommand("timeout 20 " + std::string(TOLVARIN_CHECK_WORLD_EXE) + " " + world.dir.string());
    EXPECT_EQ(checker.status, 1) << checker.output;
    EXPECT_NE(checker.output.find("map 4: " + map.string() + ":" + c.checkerSays), std::string::npos)
        << checker.output;
    EXPECT_NE(checker.output.find(": 1 problem;"), std::string::npos) << checker.output;

    EXPECT_EQ(ReadBytes(map), spoiled);
  }
#endif
}

}  // namespace
}  // namespace tolvarin
