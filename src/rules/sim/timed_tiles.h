#pragma once
// Cells of a map that change by rule rather than by the player's steps: three on the
// main loop's timers (always on CurMap), and the switches the player steps on.
#include <cstdint>

namespace tolvarin {

struct Game;

// Every 30 frames: every "X" of the map becomes "Y" and every "Y" becomes "X".
void ToggleXY(Game& game, int16_t map);

// Every 75 frames: the next of eight steps in which the stepping tiles (codes 23, 25,
// 24) sink into "2A", "2B", "2C" one kind after another and rise again in reverse.
// Each step repeats the earlier replacements of its half, so a map entered mid-cycle
// catches up at the next call.
void SinkCycle(Game& game, int16_t map);

// Every 100 frames: each "^" sets fire to its flammable neighbours (one cell in each
// direction). 1 when the player's cell on CurMap is then on fire, else 0.
int SpreadFire(Game& game, int16_t map);

// Arriving on a switch tile of CurMap: exactly one flag is true, the pair of the
// switch ("U" op for O/P, "W" st for S/T, "V" qr for Q/R). When that press would
// leave all three of the map's pairs alike, the pair pressed longest ago is pressed
// along with it, so a map never has all its pairs in the same state.
void PressSwitch(Game& game, bool op, bool st, bool qr);

}  // namespace tolvarin
