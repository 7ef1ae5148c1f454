#pragma once
// The player's four weapons, fired with the letter keys I, J, K and M.

namespace tolvarin {

struct Game;

// Launches the weapon of key code 73 (I), 74 (J), 75 (K) or 77 (M) when it is held.
void FireWeapon(Game& game, int KeyCode);

}  // namespace tolvarin
