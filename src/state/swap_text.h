#pragma once
// The two-state cell toggle shared by the doors, the switches and the map events.
#include <string>
#include <string_view>

namespace tolvarin {

class TileGrid;

// Toggles the cell (map, y, x) between a and b. With enabled, a becomes b and b
// becomes a, and the new text is returned; any other cell, or enabled false, leaves
// the cell alone and returns the empty text. The cell must lie inside the grid.
std::string SwapText(TileGrid& tiles, int map, int y, int x, std::string_view a, std::string_view b,
                     bool enabled);

}  // namespace tolvarin
