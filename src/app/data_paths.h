#pragma once
// Where the game finds its data and keeps its saves.
#include <string>

namespace tolvarin {

// The data folder next to the executable (build tree) or in the installed tree.
std::string DefaultDataDir();
// The data folder when it is writable, otherwise $XDG_DATA_HOME/tolvarin
// (~/.local/share/tolvarin); created when missing.
std::string DefaultSaveDir(const std::string& dataDir);

}  // namespace tolvarin
