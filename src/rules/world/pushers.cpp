/*
 * Tells which way a cell pushes the player by looking its character code up in a small constant
 * table.
 */
#include "rules/world/pushers.h"

#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

struct Pusher {
  char cell;
  Direction push;
};

constexpr Pusher kPushers[] = {
    {'v', Direction::Left},           {'w', Direction::Up},           {'x', Direction::Right},
    {'y', Direction::Down},           {kPusherLeft, Direction::Left}, {kPusherUp, Direction::Up},
    {kPusherRight, Direction::Right}, {kPusherDown, Direction::Down}, {kDownPusher, Direction::Down},
};

}  // namespace

// Comparing as unsigned char keeps a table cell above 127 from turning negative where char is
// signed.
std::optional<Direction> PusherDirection(int cellCode) {
  for (const Pusher& p : kPushers)
    if (static_cast<unsigned char>(p.cell) == cellCode) return p.push;
  return std::nullopt;
}

}  // namespace tolvarin
