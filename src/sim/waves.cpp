#include "sim/waves.h"

namespace tolvarin {

int32_t MoveWaves(Game&) {
  return 0;  // filled by the simulation
}

}  // namespace tolvarin
