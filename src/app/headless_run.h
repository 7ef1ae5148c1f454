#pragma once
// The game without a window: the headless front, its script, shots and dumps.
#include <iosfwd>
#include <string>

#include "app/command_line.h"

namespace tolvarin {

// Plays the headless run that the options ask for; returns the exit status.
int RunHeadlessGame(const Options& o, const std::string& dataDir, const std::string& saveDir,
                    const std::string& saveName, std::ostream& err);

}  // namespace tolvarin
