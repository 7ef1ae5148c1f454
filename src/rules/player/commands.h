#pragma once
// The one-key commands of the game window: doors, quit, save, the item list, volume.

namespace tolvarin {

struct Game;

// The window's character-event handler; KeyAscii is the character's code.
void KeyPress(Game& game, int KeyAscii);

}  // namespace tolvarin
