#include "sim/timed_tiles.h"

namespace tolvarin {

void ToggleXY(Game&, int16_t) {
  // filled by the simulation
}

void SinkCycle(Game&, int16_t) {
  // filled by the simulation
}

int SpreadFire(Game&, int16_t) {
  return 0;  // filled by the simulation
}

}  // namespace tolvarin
