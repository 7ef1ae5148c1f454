#include "sim/creatures.h"

namespace tolvarin {

bool MoveCreatures(Game&, int16_t) {
  return false;  // filled by the simulation
}

}  // namespace tolvarin
