#include "sim/map_events.h"

namespace tolvarin {

void MapEvent(Game&) {
  // filled by the simulation
}

}  // namespace tolvarin
