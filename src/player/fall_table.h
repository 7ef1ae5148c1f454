#pragma once
// Holes drop the player to a lower map on the maps that have one below, keeping
// the column and row.
namespace tolvarin {

struct Game;

// The player stands on a hole of CurMap with no ride on it. Moves the player down
// and returns true, or returns false when CurMap has nothing below (a lost try).
bool FallToLowerMap(Game& game);

}  // namespace tolvarin
