#pragma once
// The four ways a player, a creature or a wave can face, numbered as the dump shows
// them. Turning is arithmetic modulo 4, so clockwise is one on.
#include <cstdint>

namespace tolvarin {

enum class Direction : int32_t { Left = 0, Up = 1, Right = 2, Down = 3 };

// The order in which every scan of the four directions runs.
inline constexpr Direction kDirections[] = {Direction::Left, Direction::Up, Direction::Right,
                                            Direction::Down};

constexpr Direction TurnedClockwise(Direction d) {
  return static_cast<Direction>((static_cast<int32_t>(d) + 1) % 4);
}

constexpr Direction Opposite(Direction d) {
  return static_cast<Direction>((static_cast<int32_t>(d) + 2) % 4);
}

}  // namespace tolvarin
