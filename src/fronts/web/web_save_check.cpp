#include "fronts/web/web_save_check.h"

#include <memory>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/world/save_file.h"
#include "shell/startup.h"
#include "state/data_error.h"

namespace tolvarin {

std::string SaveFileProblem(const std::string& dataDir, const std::string& name, const std::string& shownAs) {
  // A game of its own on the headless front's sides: the check plays nothing,
  // shows nothing and leaves the page's game as it is.
  HeadlessPlatform platform;
  const auto game = std::make_unique<Game>(platform.ports());
  game->paths = {dataDir, kWebCheckDir};
  game->SaveName = name;
  const std::string file = SaveFilePath(kWebCheckDir, name).string();
  try {
    PrepareGame(*game);
  } catch (const DataError& e) {
    const std::string said = e.what();
    if (e.file() != file || said.compare(0, file.size(), file) != 0) return said;
    // The file the player chose, rather than the copy that was read.
    return shownAs + said.substr(file.size());
  }
  return {};
}

}  // namespace tolvarin
