#include "shell/end_it.h"

namespace tolvarin {

void EndIt(Game&, int) {
  // Placeholder: lost tries and the end of the game go here once they exist; until then nothing happens.
}

void Click(Game&) {
  // Placeholder: the click counter goes here once it exists.
}

}  // namespace tolvarin
