#pragma once
// Keeps the view origin (ViewX, ViewY) around the player, with a dead zone of two
// columns and two rows, so the 40 x 30 view never reaches past the map's edges.

namespace tolvarin {

struct Game;

inline constexpr int kMaxViewX = 80;  // 120 columns - 40 shown
inline constexpr int kMaxViewY = 60;  // 90 rows - 30 shown

// Sets ViewMoved when the origin changed outside a map-edge crossing; never clears it.
void RecalibrateLargeTile(Game& game);

}  // namespace tolvarin
