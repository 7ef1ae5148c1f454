#include "player/weapons.h"

namespace tolvarin {

void FireWeapon(Game&, int) {
  // Placeholder: the weapon launch goes here once it exists.
}

}  // namespace tolvarin
