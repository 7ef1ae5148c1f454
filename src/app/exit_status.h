#pragma once
// The program's exit statuses, as its manual page lists them.

namespace tolvarin {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitBadData = 3;

}  // namespace tolvarin
