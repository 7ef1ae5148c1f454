// The window's size from the settings, bounded by the desktop and by the smallest
// window the frame is drawn in whole; and a window asked for at 16384 x 16384 (over
// a gigabyte of pixels on a real desktop).
#include "fronts/sdl/window_size.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/fixture_world.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

TEST(WindowSize, SettingsAreBoundedByTheDesktopAndTheSmallestWindow) {
  const WindowSize desktop{1920, 1050};
  struct Case {
    WindowSize asked;
    std::optional<WindowSize> usable;
    WindowSize opens;
    const char* note;  // a part of it; empty: the size stands
  };
  const Case cases[] = {
      {{1280, 960}, desktop, {1280, 960}, ""},
      {{640, 480}, desktop, {640, 480}, ""},
      {{1920, 1050}, desktop, {1920, 1050}, ""},
      {{16384, 16384}, desktop, {1920, 1050}, "(16384 x 16384) is larger than the desktop (1920 x 1050)"},
      {{1280, 1200}, desktop, {1280, 1050}, "the window opens at 1280 x 1050"},
      {{160, 120},
       desktop,
       {640, 480},
       "(160 x 120) is smaller than 640 x 480; the window opens at 640 x 480"},
      {{639, 900}, desktop, {640, 900}, "is smaller than 640 x 480"},
      {{160, 16384}, desktop, {640, 1050}, "does not fit between 640 x 480 and the desktop (1920 x 1050)"},
      // Without word from the display only the smallest size holds.
      {{16384, 16384}, std::nullopt, {16384, 16384}, ""},
      {{200, 200}, std::nullopt, {640, 480}, "is smaller than 640 x 480"},
      // A desktop smaller than the smallest window still bounds it.
      {{1024, 768}, WindowSize{600, 400}, {600, 400}, "is larger than the desktop (600 x 400)"},
      {{300, 200}, WindowSize{600, 400}, {600, 400}, "is smaller than 640 x 480"},
  };
  for (const Case& c : cases) {
    const BoundedWindowSize b = BoundWindowSize(c.asked, c.usable);
    const std::string what = std::to_string(c.asked.width) + " x " + std::to_string(c.asked.height);
    EXPECT_EQ(b.size.width, c.opens.width) << what;
    EXPECT_EQ(b.size.height, c.opens.height) << what;
    if (*c.note == '\0')
      EXPECT_EQ(b.note, "") << what;
    else
      EXPECT_NE(b.note.find(c.note), std::string::npos) << what << ": " << b.note;
  }
}

TEST(WindowSize, AHugeSizeInTheSettingsOpensAWindowThatFitsAndSaysSoOnce) {
  testing::FixtureWorld world;
  const fs::path dir = world.write();
  fs::create_directories(dir / "config/tolvarin");
  std::ofstream(dir / "config/tolvarin/settings.ini") << "[display]\nwidth = 16384\nheight = 16384\n";
  const testing::RunResult r =
      testing::RunGame("--data " + dir.string() + " --windowed --no-save --no-music --turns 30",
                       testing::WindowEnv(dir.string()) + "timeout -s KILL 20 ");
  EXPECT_EQ(r.status, 0) << r.output;
  const std::string said = "the window size in the settings (16384 x 16384) is larger than the desktop";
  const std::size_t first = r.output.find(said);
  EXPECT_NE(first, std::string::npos) << r.output;
  EXPECT_EQ(r.output.find(said, first + 1), std::string::npos) << r.output;
  std::ifstream log(dir / "state/tolvarin/tolvarin.log");
  std::stringstream logged;
  logged << log.rdbuf();
  EXPECT_NE(logged.str().find(said), std::string::npos) << logged.str();
  // The window's size as it really was goes back into the settings at the end.
  const std::string opens = "the window opens at ";
  const std::size_t at = r.output.find(opens);
  ASSERT_NE(at, std::string::npos) << r.output;
  int width = 0, height = 0;
  ASSERT_EQ(std::sscanf(r.output.c_str() + at + opens.size(), "%d x %d", &width, &height), 2) << r.output;
  EXPECT_LT(width, 16384);
  std::ifstream settings(dir / "config/tolvarin/settings.ini");
  std::stringstream kept;
  kept << settings.rdbuf();
  EXPECT_NE(kept.str().find("width = " + std::to_string(width) + "\n"), std::string::npos) << kept.str();
  EXPECT_NE(kept.str().find("height = " + std::to_string(height) + "\n"), std::string::npos) << kept.str();
}

}  // namespace
}  // namespace tolvarin
