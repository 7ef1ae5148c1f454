// The layering check of the test command, run on small source trees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

// One small source tree and the verdict the script must give on it. `passes` stands for exit
// status 0, and `names` is a piece of text looked for in the script's output.
struct LayerCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> files;  // path under src/, its text
  bool passes;
  const char* names;  // what the failure names
};

// Builds the case's tree in a temporary folder, runs the script on it and removes the folder
// again. The folder name depends only on the process id, so the cases share one path and have to
// run one after another.
testing::RunResult CheckTree(const LayerCase& c) {
  const fs::path root = fs::temp_directory_path() / ("tolvarin-layers-" + std::to_string(::getpid()));
  // A folder left by a run that was cut short would mix its files into this case's tree.
  fs::remove_all(root);
  for (const auto& [path, text] : c.files) {
    fs::create_directories((root / path).parent_path());
    // The stream is a temporary: it closes at the end of this statement, so the text is on disk
    // before the script reads it.
    std::ofstream(root / path) << text;
  }
  const testing::RunResult r =
      testing::RunCommand(std::string(TOLVARIN_SOURCE_DIR) + "/scripts/check-layers.sh " + root.string());
  fs::remove_all(root);
  return r;
}

TEST(CheckLayers, FailsOnIncludesUpALayerOrAcrossFronts) {
  const LayerCase cases[] = {
      {"downward includes",
       {{"state/a.h", "#pragma once\n"},
        {"rules/world/b.cpp", "#include \"state/a.h\"\n#include <vector>\n"},
        {"shell/c.cpp", "#include \"rules/world/b.h\"\n#include \"display/d.h\"\n"}},
       true,
       ""},
      {"the rules reaching up to the shell",
       {{"rules/world/b.cpp", "#include \"state/a.h\"\n#include \"shell/turn.h\"\n"}},
       false,
       "b.cpp:2: rules/world may not include shell/turn.h"},
      {"the plain state reaching into the rules",
       {{"state/a.h", "#include \"rules/sim/waves.h\"\n"}},
       false,
       "state may not include rules/sim/waves.h"},
      {"one front using another",
       {{"fronts/sdl/s.cpp", "#include \"fronts/headless/h.h\"\n"}},
       false,
       "fronts/sdl may not include fronts/headless/h.h"},
      {"SDL in the rules",
       {{"rules/sound/m.cpp", "#include <SDL2/SDL.h>\n"}},
       false,
       "m.cpp:1: only the fronts include <SDL2/SDL.h>"},
      {"a folder in no layer", {{"extras/x.cpp", "\n"}}, false, "the folder extras is in no layer"},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::RunResult r = CheckTree(c);
    // A script that was killed (status -1) or not found also counts as failing here, so the text
    // check below has to tell a real finding from that.
    EXPECT_EQ(r.status == 0, c.passes) << r.output;
    EXPECT_NE(r.output.find(c.names), std::string::npos) << r.output;
  }
}

}  // namespace
}  // namespace tolvarin
