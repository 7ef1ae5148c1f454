#pragma once
// Scripts and recordings read from files, for the headless run and the window's replay.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fronts/headless/script.h"

namespace tolvarin {

// Reads and parses a script or recording; false after saying why not.
bool ReadScript(const std::string& file, Script& script, std::ostream& err);

// A recording says how its session started; what the command line gives wins.
bool ApplyRecordingHeader(const std::string& file, Options& o, std::ostream& err);

}  // namespace tolvarin
