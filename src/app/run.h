#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/exit_status.h"

namespace tolvarin {

// Runs the program as its command line asks; returns the exit status.
int RunTolvarin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarin
