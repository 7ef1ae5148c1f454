#pragma once
// Thrown once the game has ended: the end of the game never returns to its caller,
// so this unwinds to whoever drives the game, which shows the final message.
#include <string>

#include "state/end_reason.h"

namespace tolvarin {

struct GameOver {
  EndReason reason = EndReason::Quit;
  std::string message;  // the final box's text: the time and the score
};

}  // namespace tolvarin
