#pragma once
namespace tolvarin {

struct Game;

// Lets the window process its pending events: key presses, key-downs, clicks and
// repaints run their handlers here, in the middle of whatever called this.
void DoEvents(Game& game);

}  // namespace tolvarin
