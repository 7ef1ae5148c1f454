#pragma once
// What the end of a run says of the faults it met, for the window and headless alike.
#include <iosfwd>

namespace tolvarin {

struct Game;

// kExitSaveFailed, after saying so, when a save of the run could not be written;
// otherwise kExitOk. The player heard of each failed save as it happened.
int SavesStatus(const Game& game, std::ostream& err);

}  // namespace tolvarin
