#include "sim/timed_tiles.h"

namespace tolvarin {

void PressSwitch(Game&, bool, bool, bool) {
  // filled by the simulation
}

}  // namespace tolvarin
