// A broken music file in the window: the piece plays nothing, the game says so
// once (on standard error and in the player's log) and closes as it should. Before,
// FluidSynth spun on such a file and the window hung at its close.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/fixture_world.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(BadMusic, ABrokenPieceInTheWindowIsToldOnceAndTheGameEndsPromptly) {
  const std::string shipped = ReadBytes(fs::path(TOLVARIN_BUILD_DATA_DIR) / "adventure.mid");
  ASSERT_GT(shipped.size(), 100u);
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"the header alone", shipped.substr(0, 14), "tracks but holds 0"},
      {"cut short", shipped.substr(0, shipped.size() / 2), "past the end of the file"},
      {"a WAV file renamed", ReadBytes(fs::path(TOLVARIN_BUILD_DATA_DIR) / "dooropen.wav"),
       "is not a MIDI file"},
  };
  for (const Case& c : cases) {
    testing::FixtureWorld world;
    const fs::path dir = world.write();
    // The piece of the first map, also played again at every lost try.
    const fs::path piece = dir / "adventure.mid";
    std::ofstream(piece, std::ios::binary) << c.bytes;
    const fs::path state = dir / "state";
    const auto started = std::chrono::steady_clock::now();
    const testing::RunResult r =
        testing::RunGame("--data " + dir.string() + " --windowed --no-save --turns 60",
                         testing::WindowEnv(dir.string()) + "timeout -s KILL 20 ");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.output;
    EXPECT_LT(seconds, 15) << c.what;
    EXPECT_EQ(Count(r.output, piece.string() + ": "), 1) << c.what << "\n" << r.output;
    EXPECT_NE(r.output.find(c.problem), std::string::npos) << c.what << "\n" << r.output;
    const std::string log = ReadBytes(state / "tolvarin/tolvarin.log");
    EXPECT_EQ(Count(log, piece.string() + ":"), 1) << c.what << "\n" << log;
    EXPECT_EQ(r.output.find("fluidsynth"), std::string::npos) << c.what << "\n" << r.output;
  }
}

}  // namespace
}  // namespace tolvarin
