#pragma once
// The program's exit statuses, as its manual page lists them. When a run meets
// several faults, it ends with the lowest of their statuses.

namespace tolvarin {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitBadData = 3;
// The game played on, but a save of the run could not be written (the save file
// before it is kept).
inline constexpr int kExitSaveFailed = 4;
// The window's recording (--record) could not be written in full.
inline constexpr int kExitRecordingFailed = 5;
// A state dump (--dump, or a script's dump line) could not be written.
inline constexpr int kExitDumpFailed = 6;

// The worse of two statuses: the lower one that is not 0.
inline int WorseStatus(int a, int b) {
  if (a == kExitOk) return b;
  if (b == kExitOk) return a;
  return a < b ? a : b;
}
// The window ended by SIGTERM, SIGINT or SIGHUP exits with this plus the signal.
inline constexpr int kExitSignalBase = 128;

}  // namespace tolvarin
