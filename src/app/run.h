#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace tolvarin {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitBadData = 3;

// Runs the program as its command line asks; returns the exit status.
int RunTolvarin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarin
