#pragma once
// The SFlag Shrine (map 104): the SFlag altar, the season altar, and once the game
// is finished the doors that start the credits.
#include <span>

namespace tolvarin {

struct Game;

inline constexpr int kShrineMap = 104;
inline constexpr int kSFlagAltarColumn = 47;
inline constexpr int kSeasonAltarColumn = 98;

struct ShrineCell {
  int x, y;
};
// Where the handed-in flags leave their marks on map 104: SFlag 1 to SFlag 12, and
// the Winter, Spring, Summer and Autumn Flags.
std::span<const ShrineCell> SFlagShrineCells();
std::span<const ShrineCell> SeasonShrineCells();

// The player stands on one of the shrine's warp doors; the column decides which.
void ShrineDoor(Game& game);

}  // namespace tolvarin
