/*
 * Picks a direction's tile set by its low two bits alone, so 4 selects the same set as 0, and -1
 * the same as 3.
 */
#include "world/tile_alphabet.h"

namespace tolvarin {

const TileSet& EntrySet(int dir) {
  switch (dir & 3) {
    case 0:
      return EntryLeft;
    case 1:
      return EntryUp;
    case 2:
      return EntryRight;
    default:
      return EntryDown;
  }
}

const TileSet& ExitSet(int dir) {
  switch (dir & 3) {
    case 0:
      return ExitLeft;
    case 1:
      return ExitUp;
    case 2:
      return ExitRight;
    default:
      return ExitDown;
  }
}

}  // namespace tolvarin
