// Saves survive a crash: the game is killed at random moments while it saves, and
// the save file is always one whole save, the one before or the one being written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/world/save_file.h"
#include "support/file_bytes.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;

// Generation g of a game: its number shows in the score, the frame count and the first item.
void MakeGeneration(Game& game, int g) {
  game.MarkCount = 0;
  game.Items = {"Generation " + std::to_string(g)};
  for (int i = 0; i < 60; ++i)
    game.Items.push_back("Item " + std::to_string(i) + " of generation " + std::to_string(g));
  game.Score = static_cast<int16_t>(g % 30000);
  game.FrameCount = g * 7;
  game.Player = {static_cast<float>(g % 120), static_cast<float>(g % 90)};
  game.CurMap = static_cast<int16_t>(g % 105);
}

class CrashSafeSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tolvarin-crash-" + std::to_string(getpid()));
    fs::create_directories(dir_ / "ref");
    game_.paths.saveDir = dir_.string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The exact file that a complete save of generation g is.
  std::string Expected(int g) {
    HeadlessPlatform platform;
    Game game(platform);
    game.paths.saveDir = (dir_ / "ref").string();
    MakeGeneration(game, g);
    SaveGame(game, "ref");
    return ReadBytes(dir_ / "ref" / "ref.tvs");
  }

  fs::path dir_;
  HeadlessPlatform platform_;
  Game game_{platform_};
};

TEST_F(CrashSafeSave, AKillAtAnyMomentOfSavingLeavesThePreviousOrTheNewSaveWhole) {
  MakeGeneration(game_, 0);
  SaveGame(game_, "crash");
  int previous = 0;
  int keptPrevious = 0, tookNew = 0;
  std::mt19937 random(20261222);
  for (int round = 0; round < 200; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The game saves one generation after another, and reports each one done.
      close(pipeFds[0]);
      for (int g = previous + 1;; ++g) {
        MakeGeneration(game_, g);
        SaveGame(game_, "crash");
        if (write(pipeFds[1], &g, sizeof g) != sizeof g) _exit(1);
      }
    }
    close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself";

    int done = previous, g = 0;
    while (read(pipeFds[0], &g, sizeof g) == sizeof g) done = g;
    close(pipeFds[0]);

    // The last save reported done, or the next one if it was renamed into place
    // before its report.
    const std::string file = ReadBytes(dir_ / "crash.tvs");
    if (file == Expected(done)) {
      previous = done;
      ++keptPrevious;
    } else {
      ASSERT_EQ(file, Expected(done + 1))
          << "round " << round << ": the save is neither generation " << done << " nor " << done + 1;
      previous = done + 1;
      ++tookNew;
    }
    // What the file holds also loads.
    HeadlessPlatform platform;
    Game loaded(platform);
    loaded.paths.saveDir = dir_.string();
    LoadGame(loaded, "crash");
    ASSERT_EQ(loaded.FrameCount, previous * 7);
  }
  RecordProperty("kept_previous", keptPrevious);
  RecordProperty("took_new", tookNew);
  // Both outcomes happened: the kills fell inside saves as well as between them.
  EXPECT_GT(keptPrevious, 0);
  EXPECT_GT(previous, 0) << "the kills never let a save finish";
}

TEST_F(CrashSafeSave, AStaleTemporaryFileFromAnEarlierCrashIsIgnoredAndReplaced) {
  MakeGeneration(game_, 5);
  SaveGame(game_, "stale");
  const fs::path temp = dir_ / "stale.tvs.tmp";
  // Half a save, as a crash in the middle of writing leaves it.
  const std::string half = Expected(6).substr(0, 40);
  std::ofstream(temp, std::ios::binary) << half;

  HeadlessPlatform platform;
  Game loaded(platform);
  loaded.paths.saveDir = dir_.string();
  LoadGame(loaded, "stale");
  EXPECT_EQ(loaded.FrameCount, 35);
  EXPECT_EQ(loaded.Items.front(), "Generation 5");

  MakeGeneration(game_, 7);
  SaveGame(game_, "stale");
  EXPECT_EQ(ReadBytes(dir_ / "stale.tvs"), Expected(7));
  EXPECT_FALSE(fs::exists(temp)) << "the new save went in through the temporary file";
}

}  // namespace
}  // namespace tolvarin
