#pragma once
// Holes drop the player to a lower map on the maps that have one below, keeping
// the column and row.
namespace tolvarin {

struct Game;
class TileGrid;

// The player stands on a hole of CurMap with no ride on it. Moves the player down
// and returns true, or returns false when CurMap has nothing below (a lost try).
bool FallToLowerMap(Game& game);

// The map where a fall through the hole at (x, y) of `map` ends, or -1 when that
// map has nothing below (a lost try). In the tower a ";" or "|" hole ends where it is.
int FallDestination(const TileGrid& tiles, int map, int x, int y);

}  // namespace tolvarin
