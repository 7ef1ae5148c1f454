#pragma once
// The SFlag Shrine (map 104): the SFlag altar, the season altar, and once the game
// is finished the doors that start the credits.
namespace tolvarin {

struct Game;

inline constexpr int kSFlagAltarColumn = 47;
inline constexpr int kSeasonAltarColumn = 98;

// The player stands on one of the shrine's warp doors; the column decides which.
void ShrineDoor(Game& game);

}  // namespace tolvarin
