/*
 * Maps a step's direction to the set tested on the cell entered (first character) or left (whole
 * text); a direction not listed gets the Down set.
 */
#include "rules/world/tile_alphabet.h"

namespace tolvarin {

const TileSet& EntrySet(Direction dir) {
  switch (dir) {
    case Direction::Left:
      return EntryLeft;
    case Direction::Up:
      return EntryUp;
    case Direction::Right:
      return EntryRight;
    default:
      return EntryDown;
  }
}

const TileSet& ExitSet(Direction dir) {
  switch (dir) {
    case Direction::Left:
      return ExitLeft;
    case Direction::Up:
      return ExitUp;
    case Direction::Right:
      return ExitRight;
    default:
      return ExitDown;
  }
}

}  // namespace tolvarin
