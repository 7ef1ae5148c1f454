#pragma once
// The colour tint of the display: a per-channel ramp applied to every presented frame.
#include <cstdint>

namespace tolvarin {

struct Game;

void SetGMColors(Game& game, int Redset, int Greenset, int Blueset);
void SetupGamma(Game& game);
void SetGamma(Game& game, int16_t intRed, int16_t intGreen, int16_t intBlue);

}  // namespace tolvarin
