#include "shell/credits.h"

namespace tolvarin {

void CreditsFrame(Game&) {
  // Placeholder: the credits roll is drawn here once it exists.
}

}  // namespace tolvarin
