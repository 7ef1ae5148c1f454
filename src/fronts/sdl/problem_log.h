#pragma once
// The player's log of faults: a player who started the game from the desktop never
// sees standard error, so what went wrong (a save that failed, and why) is also
// kept in $XDG_STATE_HOME/tolvarin/tolvarin.log (~/.local/state/tolvarin/tolvarin.log).
#include <ctime>
#include <string>
#include <string_view>

namespace tolvarin {

// The log's path; empty when there is no home to keep it in.
std::string ProblemLogPath();

// Appends one line with the local date and time; false when the log cannot be
// written. A log grown past its limit starts afresh.
bool AppendToProblemLog(const std::string& path, std::string_view message, std::time_t when);

}  // namespace tolvarin
