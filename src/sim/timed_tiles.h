#pragma once
// Cells of the current map that change by themselves on the main loop's timers.
#include <cstdint>

namespace tolvarin {

struct Game;

// Every 30 frames: swaps all "X" and "Y" cells of the map.
void ToggleXY(Game& game, int16_t map);
// Every 75 frames: the next step of the stepping tiles' sinking cycle.
void SinkCycle(Game& game, int16_t map);
// Every 100 frames: fire spreads to flammable neighbours; 1 when the player's cell
// is then on fire, else 0.
int SpreadFire(Game& game, int16_t map);

// Arriving on a switch tile of CurMap: exactly one flag is true, the pair of the
// switch ("U" op for O/P, "W" st for S/T, "V" qr for Q/R). The pair pressed longest
// ago may be pressed along with it.
void PressSwitch(Game& game, bool op, bool st, bool qr);

}  // namespace tolvarin
