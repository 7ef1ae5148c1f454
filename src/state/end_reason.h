#pragma once
// Why EndIt was called. The numbers are the ones the dump and the platform see.

namespace tolvarin {

enum class EndReason {
  Quit = 1,
  TwelfthClick = 2,  // the game window clicked for the twelfth time
  Hole = 3,
  Hazard = 4,
  GaveUpTry = 5,  // "Retry" at the quit prompt
  Fire = 6,
  ThrownWave = 7,
  Creature = 8,
};

// Every loss from a hole on costs a try while tries remain; a quit never does.
constexpr bool CostsATry(EndReason reason) {
  return reason >= EndReason::Hole && reason <= EndReason::Creature;
}

}  // namespace tolvarin
