// The Tiled converter keeps its own copy of which tile style draws each map (it
// runs without the game); it must say what the game's area table says.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/world/area_table.h"
#include "state/tile_grid.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

TEST(TiledAreas, TheConvertersTileStylesAreTheGames) {
  std::ostringstream command;
  command << "cd " << TOLVARIN_SOURCE_DIR << "/tools/tiled && PYTHONDONTWRITEBYTECODE=1 python3 -c '"
          << "import sys, areas\n"
          << "for name in sys.argv[1:]: print(name, areas.style_for(name))'";
  for (int m = 0; m < kMapCount; ++m) command << ' ' << MapFileName(m);
  const testing::RunResult r = testing::RunCommand(command.str());
  ASSERT_EQ(r.status, 0) << r.output;
  std::istringstream lines(r.output);
  for (int m = 0; m < kMapCount; ++m) {
    std::string name, style;
    ASSERT_TRUE(lines >> name >> style) << r.output;
    EXPECT_EQ(name, MapFileName(m));
    EXPECT_EQ(style, std::to_string(AreaFor(m)->tileStyle)) << name;
  }
}

}  // namespace
}  // namespace tolvarin
