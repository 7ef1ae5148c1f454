#pragma once
// The one-key commands of the game window that change the game: doors, the
// continue point, calling waves back, the badge, the music volume, and the answer
// to the quit prompt. The prompt and the item list are shown by the window.

#include "platform/virtual_key.h"

namespace tolvarin {

struct Game;

// code: the character's code, upper case. Other codes do nothing.
void RunCommand(Game& game, int code);

// Y quits, R gives up the try, N plays on; other codes leave the prompt up.
void AnswerQuitPrompt(Game& game, int code);

}  // namespace tolvarin
