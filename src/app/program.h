#pragma once
// The program up to the choice of its front: the command line, the folders and
// the save name are checked alike for the window and the headless run.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace tolvarin {

// Plays the game in a window once the checks have passed; returns the exit status.
using WindowRun = int (*)(const Options& o, const std::string& dataDir, const std::string& saveDir,
                          const std::string& saveName, std::ostream& err);

// Runs the program as its command line asks; returns the exit status. A build
// without a window (window null) plays headless only.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, WindowRun window);

}  // namespace tolvarin
