#pragma once
// A save file the player brings into the page is read first, by the game's own
// reader and as a start from it would read it, in a folder of its own: only a
// file the game could start from may replace a save the browser keeps.
#include <string>

namespace tolvarin {

inline constexpr const char* kWebCheckDir = "/save-check";

// Why a game could not start from the save file of name in kWebCheckDir, with
// the file called shownAs in the message (the reader's own, with its line), or
// "" when it could. dataDir is the world the game starts in.
std::string SaveFileProblem(const std::string& dataDir, const std::string& name, const std::string& shownAs);

}  // namespace tolvarin
