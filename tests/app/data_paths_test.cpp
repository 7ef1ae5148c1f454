/*
 * Checks how the data folder is found from the executable's folder and where saves go by default,
 * against real directories built under the system's temporary folder. The fixture gives each test
 * an empty root, make() adds folders to it, and the returned paths are compared with paths under
 * that root. The save test also changes XDG_DATA_HOME for the whole process, so it has to put the
 * old value back.
 */
#include "app/data_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvarin {
namespace {
namespace fs = std::filesystem;

// A folder of the test's own (one per process: ctest runs tests side by side).
class InstalledTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tolvarin-data-paths-" + std::to_string(getpid()));
    // A run that crashed may have left a tree under the same process id.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path make(const std::string& relative) {
    fs::create_directories(root_ / relative);
    return root_ / relative;
  }
  fs::path root_;
};

TEST_F(InstalledTree, DataIsFoundBesideTheExecutableInEveryLayout) {
  struct Layout {
    std::string name, exeDir;
    std::vector<std::string> folders;
    std::string expected;
  };
  // The rows fix the precedence: data beside the executable wins over share/tolvarin,
  // share/games/tolvarin wins over share/tolvarin, and with none present the answer is exeDir/data
  // although it does not exist.
  const std::vector<Layout> layouts = {
      {"build tree", "build", {"build/data", "share/tolvarin"}, "build/data"},
      {"Debian's games folders", "usr/games", {"usr/share/games/tolvarin"}, "usr/share/games/tolvarin"},
      {"share/tolvarin beside games/", "usr/games", {"usr/share/tolvarin"}, "usr/share/tolvarin"},
      {"bin/ and share/tolvarin", "usr/bin", {"usr/share/tolvarin"}, "usr/share/tolvarin"},
      {"both installed folders",
       "usr/games",
       {"usr/share/tolvarin", "usr/share/games/tolvarin"},
       "usr/share/games/tolvarin"},
      {"nothing installed", "opt/games", {}, "opt/games/data"},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    // Folders left from the previous layout could otherwise be found instead.
    fs::remove_all(root_);
    make(l.exeDir);
    for (const std::string& f : l.folders) make(f);
    EXPECT_EQ(fs::path(DataDirBeside((root_ / l.exeDir).string())), root_ / l.expected);
  }
}

TEST_F(InstalledTree, SavesNeverGoIntoAnInstalledDataFolderEvenWhenWritable) {
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  const std::optional<std::string> savedXdg =
      std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME")) : std::nullopt;
  const fs::path xdg = make("xdg");
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  for (const std::string installed : {"usr/share/games/tolvarin", "usr/share/tolvarin"}) {
    SCOPED_TRACE(installed);
    EXPECT_EQ(fs::path(DefaultSaveDir(make(installed).string())), xdg / "tolvarin");
  }
  // A writable data folder of the player's own keeps the saves beside the maps.
  const fs::path own = make("games/tolvarin-maps");
  EXPECT_EQ(DefaultSaveDir(own.string()), own.string());
  if (savedXdg)
    setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tolvarin
