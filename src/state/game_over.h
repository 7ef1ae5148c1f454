#pragma once
// Thrown once the game has ended and its final message has been shown: the end of
// the game never returns to its caller, so this unwinds to main().
#include "state/end_reason.h"

namespace tolvarin {

struct GameOver {
  EndReason reason = EndReason::Quit;
};

}  // namespace tolvarin
