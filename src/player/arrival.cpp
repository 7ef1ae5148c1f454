#include "player/arrival.h"

namespace tolvarin {

void Arrive(Game&, std::string_view) {
  // Placeholder: signs, items, holes, warps and the other arrival events go here once they exist.
}

}  // namespace tolvarin
