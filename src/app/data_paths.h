#pragma once
// Where the game finds its data and keeps its saves.
#include <string>

namespace tolvarin {

// The data folder for a game whose executable lies in exeDir: data/ beside it
// (build tree), else an installed tree's share/games/tolvarin (Debian's place for
// a game in games/) or share/tolvarin; data/ beside it when none exists.
std::string DataDirBeside(const std::string& exeDir);
// DataDirBeside the running executable's folder.
std::string DefaultDataDir();
// The data folder when it is writable and not an installed tree's, otherwise
// $XDG_DATA_HOME/tolvarin (~/.local/share/tolvarin); created when missing.
std::string DefaultSaveDir(const std::string& dataDir);

}  // namespace tolvarin
