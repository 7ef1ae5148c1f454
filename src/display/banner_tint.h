#pragma once
// The banner strip at the bottom of the screen and the colour tint of the display.
#include <cstdint>

namespace tolvarin {

struct Game;

void ShowBanner(Game& game);
void SetGMColors(Game& game, int Redset, int Greenset, int Blueset);
void SetupGamma(Game& game);
void SetGamma(Game& game, int16_t intRed, int16_t intGreen, int16_t intBlue);

}  // namespace tolvarin
