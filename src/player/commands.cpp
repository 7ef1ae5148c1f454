#include "player/commands.h"

namespace tolvarin {

void KeyPress(Game&, int) {
  // Placeholder: the one-key commands are handled here once they exist.
}

}  // namespace tolvarin
