#pragma once
// The program's exit statuses, as its manual page lists them.

namespace tolvarin {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitBadData = 3;
// The window ended by SIGTERM, SIGINT or SIGHUP exits with this plus the signal.
inline constexpr int kExitSignalBase = 128;

}  // namespace tolvarin
