#pragma once
// Warp doors (cells holding a single space): each leads from its map to a fixed
// other map, keeping the player's column and row.
namespace tolvarin {

struct Game;

// Entering the area of map: its name as the banner, its music repeating without
// end, the area's tint (shown after the banner) and its tile style.
void EnterArea(Game& game, int map, int Redset, int Greenset, int Blueset);

// The player stands on a warp door of CurMap. Map 104's doors are the shrine's;
// a map without a door of its own does nothing.
void WarpDoor(Game& game);

// The map a warp door of `map` leads to, or -1 when the map has no door of its own
// (map 104's doors are the shrine's and lead nowhere).
int WarpDestination(int map);

}  // namespace tolvarin
