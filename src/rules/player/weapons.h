#pragma once
// The player's four weapons, fired with the letter keys I, J, K and M.

#include "platform/virtual_key.h"

namespace tolvarin {

struct Game;

// Launches the weapon of key I, J, K or M when its item is held; any other key
// fires nothing.
void FireWeapon(Game& game, VirtualKey KeyCode);

}  // namespace tolvarin
