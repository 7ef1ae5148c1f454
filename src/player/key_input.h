#pragma once
// Walking and firing are driven by polling held keys, not by the window's key events.

namespace tolvarin {

struct Game;

// The poll, every fifth frame: at most one arrow key and at most one letter key
// (I J K L M N) go to the KeyDown handler. A held arrow steps at the first poll,
// skips the second, then steps at every poll (HeldKey keeps the phase).
void KeyDownicEvent(Game& game);

// The single entry for a key action: acts only in display state 0 while KeysLive
// is set. 37..40 step, 73/74/75/77 fire; every call that acts then checks the map
// edge and recalibrates the view. Shift is ignored.
void KeyDown(Game& game, int KeyCode, int Shift);

}  // namespace tolvarin
