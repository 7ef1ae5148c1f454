/*
 * Turns the game's count of failed saves into an exit status, with one summary line on err when
 * the count is nonzero.
 */
#include "app/run_end.h"

#include <ostream>

#include "app/exit_status.h"
#include "game/game.h"

namespace tolvarin {

int SavesStatus(const Game& game, std::ostream& err) {
  if (game.SavesFailed == 0) return kExitOk;
  err << "tolvarin: " << game.SavesFailed << (game.SavesFailed == 1 ? " save" : " saves")
      << " of this run could not be written (see above); the save file keeps the last save that was\n";
  return kExitSaveFailed;
}

}  // namespace tolvarin
