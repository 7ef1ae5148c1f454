// Save files, recordings and dumps under bad input and faults, run against the real
// executable: a broken save is refused naming its file and line, a new game never
// writes over a save the player has, an old recording survives a run that never
// started, and a failure to write is never reported as a success. Every file of
// the player's is compared byte for byte before and after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/fixture_world.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::WriteBytes;
using namespace std::string_literals;

using testing::RunResult;

// The game, ended by force after 20 s: a hang shows as status 124.
RunResult RunGame(const std::string& arguments, const std::string& prefix = "") {
  return testing::RunGame(arguments, prefix + "timeout 20 ");
}

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Has(const std::string& output, const std::string& part) {
  return output.find(part) != std::string::npos;
}

// The start row with a pickup "!SFlag 1" one step above the player's start (10, 80).
std::string RowWithSFlag() {
  return std::string(10, '4') + "!SFlag 1@" + std::string(110, '4');
}

// A fixture world with three Marks on map 0: a door "(" at (5, 5), a pickup
// "!Gold" at (5, 6) and an SFlag just above the start (so a save needs 8 lines);
// and a save folder.
struct Scene {
  Scene() {
    world.set(0, 5, 5, '(');
    world.setLine(0, 6, "44444!Gold@" + std::string(115, '4'));
    world.setLine(0, 79, RowWithSFlag());
    dir = world.write();
    saves = fs::path(dir) / "saves";
    fs::create_directories(saves);
  }
  std::string common() const { return "--headless --data " + dir + " --save-dir " + saves.string(); }
  // A script that steps up onto the SFlag (the step comes at the first key poll).
  std::string stepOntoSFlag() const {
    const fs::path script = fs::path(dir) / "up.txt";
    WriteBytes(script, "1 hold Up\n20 release Up\n30 release Up\n");
    return " --script " + script.string();
  }

  testing::FixtureWorld world;
  std::string dir;
  fs::path saves;
};

// A save for the Scene's Marks: the door still shut, the pickups still there,
// one item, and the numbers.
const std::string kGoodSave = "(\r\n!Gold\r\n!SFlag 1\r\nRaft\r\n0000100\r\n0000010\r\n10\r\n80\r\n000\r\n";

std::string Utf16(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (const char c : text) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

TEST(BadSaves, BrokenSaveFilesAreRefusedNamingTheLineAndKept) {
  struct Case {
    const char* what;
    std::string save;
    const char* message;  // after "hero.tvs:"
  };
  const auto withMap = [](const std::string& line) {
    return "(\r\n!Gold\r\n!SFlag 1\r\nRaft\r\n0000100\r\n0000010\r\n10\r\n80\r\n" + line + "\r\n";
  };
  const Case cases[] = {
      {"a map number of nan", withMap("nan"), "9: the map number \"nan\" is not a whole number in 0..104"},
      {"an empty map number", withMap(""), "9: the map number \"\" is not"},
      {"a hexadecimal map number", withMap("0x10"), "9: the map number \"0x10\" is not"},
      {"a map number with a blank before it", withMap(" 12"), "9: the map number \" 12\" is not"},
      {"a map number with words after it", withMap("12 and more"), "9: the map number \"12 and more\""},
      {"a map number with a fraction", withMap("2.5"), "9: the map number \"2.5\""},
      {"a map number with an exponent", withMap("1e1"), "9: the map number \"1e1\""},
      {"a sign alone", withMap("-"), "9: the map number \"-\""},
      {"a column with a fraction",
       "(\r\n!Gold\r\n!SFlag 1\r\nRaft\r\n0000100\r\n0000010\r\n5.0\r\n80\r\n000\r\n",
       "7: the player's column \"5.0\""},
      {"a score of garbage", "(\r\n!Gold\r\n!SFlag 1\r\nRaft\r\n0000100\r\nten\r\n10\r\n80\r\n000\r\n",
       "6: the score \"ten\""},
      {"a UTF-16 save", Utf16(kGoodSave), "1: the line holds a NUL character"},
      {"a NUL inside an item",
       "(\r\n!Gold\r\n!SFlag 1\r\nRa\0ft\r\n0000100\r\n0000010\r\n10\r\n80\r\n000\r\n"s,
       "4: the line holds a NUL character"},
      {"every line empty", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", "9: the map number \"\" is not"},
      {"the first line missing", kGoodSave.substr(3),
       "1: the save does not fit these map files: marked cell 1 (map 0, column 5, row 5) cannot hold "
       "\"!Gold\": "
       "the map holds no pickup there"},
      {"an item where a Mark belongs",
       "(\r\nJump Boots\r\n!SFlag 1\r\nRaft\r\n0000100\r\n0000010\r\n10\r\n80\r\n000\r\n",
       "2: the save does not fit these map files: marked cell 2 (map 0, column 5, row 6) cannot hold \"Jump "
       "Boots\""},
      {"an empty Mark line", "\r\n!Gold\r\n!SFlag 1\r\nRaft\r\n0000100\r\n0000010\r\n10\r\n80\r\n000\r\n",
       "1: the save does not fit these map files: marked cell 1 (map 0, column 5, row 5) cannot hold \"\": "
       "the "
       "line is empty"},
      {"a pickup's text with an @",
       "(\r\n!Go@ld\r\n!SFlag 1\r\nRaft\r\n0000100\r\n0000010\r\n10\r\n80\r\n000\r\n",
       "2: the save does not fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scene scene;
    const fs::path file = scene.saves / "hero.tvs";
    WriteBytes(file, c.save);
    const RunResult r = RunGame(scene.common() + " --turns 1 --save hero");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_TRUE(Has(r.output, "hero.tvs:" + std::string(c.message))) << r.output;
    EXPECT_EQ(ReadBytes(file), c.save) << "the refused file is left as it was";
    EXPECT_EQ(FilesIn(scene.saves), std::vector<std::string>{"hero.tvs"});
  }
}

TEST(BadSaves, SavesTheGameWritesLoadAsTheyAre) {
  struct Case {
    const char* what;
    std::string save;
    std::vector<std::string> items;
    const char* door;  // what the door's cell (5, 5) holds after the load
    const char* gold;  // what the gold's cell (5, 6) holds
  };
  const Case cases[] = {
      {"as written", kGoodSave, {"Raft"}, "(", "!Gold"},
      {"the door open, the gold taken, no items, a sign written there, a negative score",
       "4\r\n?The shrine's sign\r\n!SFlag 1\r\n0001234\r\n-0000012\r\n10\r\n80\r\n000\r\n",
       {},
       "4",
       "?The shrine's sign"},
      {"with LF line ends, a byte-order mark and no end after the last line",
       "\xEF\xBB\xBF(\n!Gold\n!SFlag 1\nRaft\n+0000100\n0000010\n10\n80\n000",
       {"Raft"},
       "(",
       "!Gold"},
      {"a sunken stepping tile and an item that looks like a number",
       "2A\r\n0\r\n!SFlag 1\r\n0000042\r\n0000100\r\n0000010\r\n10\r\n80\r\n000\r\n",
       {"0000042"},
       "2A",
       "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scene scene;
    const fs::path file = scene.saves / "hero.tvs", dump = fs::path(scene.dir) / "state.json";
    WriteBytes(file, c.save);
    const RunResult r = RunGame(scene.common() + " --turns 0 --save hero --dump " + dump.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(ReadBytes(file), c.save);
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["Items"], nlohmann::json(c.items));
    nlohmann::json door = std::string(1, state["Map"][5].get<std::string>()[5]);
    nlohmann::json gold = std::string(1, state["Map"][6].get<std::string>()[5]);
    for (const nlohmann::json& cell : state["Long"]) {
      if (cell[0] == 5 && cell[1] == 5) door = cell[2];
      if (cell[0] == 5 && cell[1] == 6) gold = cell[2];
    }
    EXPECT_EQ(door, c.door);
    EXPECT_EQ(gold, c.gold);
  }
}

TEST(BadSaves, ASaveWrittenInPlayResumes) {
  const Scene scene;
  const RunResult first = RunGame(scene.common() + " --turns 30 --save-name '*hero'" + scene.stepOntoSFlag());
  ASSERT_EQ(first.status, 0) << first.output;
  const fs::path file = scene.saves / "hero.tvs";
  const std::string saved = ReadBytes(file);
  ASSERT_TRUE(Has(saved, "\r\nSFlag 1\r\n")) << saved;

  const fs::path dump = fs::path(scene.dir) / "state.json";
  const RunResult again = RunGame(scene.common() + " --turns 0 --save hero --dump " + dump.string());
  ASSERT_EQ(again.status, 0) << again.output;
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_EQ(state["Player"], nlohmann::json::array({10, 79}));
  EXPECT_EQ(state["Items"].back(), "SFlag 1");
  EXPECT_EQ(ReadBytes(file), saved);
}

TEST(BadSaves, ANewGameNeverStartsOverAnExistingSave) {
  struct Case {
    const char* what;
    std::string arguments;  // after the scene's own; {rec} is the recording
    int status;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"--save-name *hero",
       " --turns 30 --save-name '*hero'",
       2,
       {"hero.tvs: --save-name \"*hero\" starts a new game that would save over this save file", "--no-save",
        "--save-dir DIR", "--save hero"}},
      {"a recording's header",
       " --script {rec}",
       2,
       {"hero.tvs: the recording", "(its header: save-name *hero) starts a new game", "--no-save",
        "--save-dir DIR"}},
      {"a recording's header under --no-save", " --script {rec} --no-save", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scene scene;
    const fs::path file = scene.saves / "hero.tvs";
    WriteBytes(file, kGoodSave);
    const fs::path recording = fs::path(scene.dir) / "rec.txt";
    WriteBytes(recording,
               "# tolvarin recording\n# seed 1\n# save-name *hero\n# music off\n1 hold Up\n30 release Up\n");
    std::string arguments = c.arguments;
    if (const auto at = arguments.find("{rec}"); at != std::string::npos)
      arguments.replace(at, 5, recording.string());
    const RunResult r = RunGame(scene.common() + arguments);
    EXPECT_EQ(r.status, c.status) << r.output;
    for (const std::string& message : c.messages) EXPECT_TRUE(Has(r.output, message)) << message << r.output;
    EXPECT_EQ(ReadBytes(file), kGoodSave);
    EXPECT_EQ(FilesIn(scene.saves), std::vector<std::string>{"hero.tvs"});
  }

  // Into a fresh folder the same recording plays and saves.
  const Scene fresh;
  const fs::path recording = fs::path(fresh.dir) / "rec.txt";
  WriteBytes(recording,
             "# tolvarin recording\n# seed 1\n# save-name *hero\n# music off\n1 hold Up\n30 release Up\n");
  const RunResult r = RunGame(fresh.common() + " --script " + recording.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Has(ReadBytes(fresh.saves / "hero.tvs"), "SFlag 1"));
}

TEST(BadSaves, FailuresToWriteHaveTheirOwnStatus) {
  struct Case {
    const char* what;
    std::function<std::string(Scene&)> arrange;  // returns the arguments after the scene's own
    int status;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"a save that cannot be written",
       [](Scene& s) {
         fs::create_directory(s.saves / "hero.tvs.tmp");  // in the way of the temporary file
         return " --turns 30 --save-name '*hero'" + s.stepOntoSFlag();
       },
       4,
       {"the game could not be saved", "1 save of this run could not be written"}},
      {"--dump ''",
       [](Scene&) { return std::string(" --turns 1 --no-save --dump ''"); },
       2,
       {"--dump needs a file name"}},
      {"--dump into a folder that does not exist",
       [](Scene& s) { return " --turns 1 --no-save --dump " + s.dir + "/gone/state.json"; },
       6,
       {"gone/state.json: cannot write the state dump: No such file or directory"}},
      {"--dump on a full disk",
       [](Scene&) { return std::string(" --turns 1 --no-save --dump /dev/full"); },
       6,
       {"/dev/full: cannot write the state dump in full: No space left on device"}},
      {"a script's dump line on a full disk",
       [](Scene& s) {
         WriteBytes(fs::path(s.dir) / "dump.txt", "1 dump /dev/full\n5 release Up\n");
         return " --no-save --script " + s.dir + "/dump.txt";
       },
       6,
       {"/dev/full: cannot write the state dump"}},
      {"a failed save and a failed dump: the lower status",
       [](Scene& s) {
         fs::create_directory(s.saves / "hero.tvs.tmp");
         return " --turns 30 --save-name '*hero' --dump /dev/full" + s.stepOntoSFlag();
       },
       4,
       {"1 save of this run could not be written", "/dev/full: cannot write the state dump"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    const RunResult r = RunGame(scene.common() + c.arrange(scene));
    EXPECT_EQ(r.status, c.status) << r.output;
    for (const std::string& message : c.messages) EXPECT_TRUE(Has(r.output, message)) << message << r.output;
    EXPECT_FALSE(fs::exists(scene.saves / "hero.tvs"));
  }
}

// The folder's fsync fails after the rename: the save is in place, and the player
// is told it may not survive a power cut rather than that it failed.
TEST(BadSaves, AFolderThatCannotBeSyncedKeepsTheSaveAndSaysWhatIsAtRisk) {
  const Scene scene;
  // Preloading beside the sanitizers' runtime is allowed for this test.
  const std::string prefix = std::string("env LD_PRELOAD=") + TOLVARIN_FAIL_FOLDER_SYNC +
                             " ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 ";
  const RunResult r =
      RunGame(scene.common() + " --turns 30 --save-name '*hero'" + scene.stepOntoSFlag(), prefix);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "the game was saved in " + (scene.saves / "hero.tvs").string() +
                                ", but the save folder could not be written to disk: Input/output error: the "
                                "save may not survive a power cut"))
      << r.output;
  EXPECT_FALSE(Has(r.output, "could not be saved")) << r.output;
  EXPECT_TRUE(Has(ReadBytes(scene.saves / "hero.tvs"), "\r\nSFlag 1\r\n"));
}

// The window on SDL's dummy drivers, in a home of the test's own.
class WindowRecording : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::path(scene_.dir) / "home";
    fs::create_directories(home_);
    old_ = fs::path(scene_.dir) / "records" / "old.txt";
    fs::create_directories(old_.parent_path());
    WriteBytes(old_, kOld);
  }
  RunResult Window(const std::string& arguments) {
    return RunGame(
        "--windowed --data " + scene_.dir + " --save-dir " + scene_.saves.string() + " " + arguments,
        testing::WindowEnv(home_.string()));
  }
  static constexpr const char* kOld =
      "# tolvarin recording\n# seed 7\n# save-name\n# music off\n12 hold Up\n";

  Scene scene_;
  fs::path home_, old_;
};

TEST_F(WindowRecording, AnOldRecordingIsReplacedOnlyWhenTheRunEnds) {
  // A broken map: the game never starts, and the old recording stays.
  scene_.world.setLine(4, 6, "44?never closed");
  scene_.world.write();
  RunResult r = Window("--no-save --turns 3 --record " + old_.string());
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_TRUE(Has(r.output, "juskC.tvm:7")) << r.output;
  EXPECT_EQ(ReadBytes(old_), kOld);
  EXPECT_EQ(FilesIn(old_.parent_path()), std::vector<std::string>{"old.txt"});

  // A run that ends as asked puts its recording in place.
  scene_.world.setLine(4, 6, std::string(120, '4'));
  scene_.world.write();
  r = Window("--no-save --turns 3 --seed 5 --record " + old_.string());
  EXPECT_EQ(r.status, 0) << r.output;
  const std::string now = ReadBytes(old_);
  EXPECT_EQ(now.rfind("# tolvarin recording\n# seed 5\n", 0), 0u) << now;
  EXPECT_TRUE(Has(now, "the session ended after turn 3")) << now;
  EXPECT_EQ(FilesIn(old_.parent_path()), std::vector<std::string>{"old.txt"});
}

TEST_F(WindowRecording, FailuresGetTheirOwnStatus) {
  RunResult r = Window("--no-save --turns 3 --record /dev/full");
  EXPECT_EQ(r.status, 5) << r.output;
  EXPECT_TRUE(Has(r.output, "/dev/full: the recording could not be written in full")) << r.output;

  r = Window("--no-save --turns 3 --record ''");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_TRUE(Has(r.output, "--record needs a file name")) << r.output;

  // A replay whose header would start a new game over a save.
  WriteBytes(scene_.saves / "hero.tvs", kGoodSave);
  WriteBytes(old_, "# tolvarin recording\n# seed 7\n# save-name *hero\n# music off\n3 hold Up\n");
  r = Window("--replay " + old_.string());
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_TRUE(Has(r.output, "hero.tvs: the recording")) << r.output;
  EXPECT_EQ(ReadBytes(scene_.saves / "hero.tvs"), kGoodSave);
}

}  // namespace
}  // namespace tolvarin
