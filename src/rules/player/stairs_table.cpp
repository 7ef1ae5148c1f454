/*
 * Moves the player between maps by a table of stairs, keyed by the stairs character and a range of
 * map numbers. TakeStairs and StairsDestination share the RowFor lookup, so the move made and the
 * destination reported agree.
 */
#include "rules/player/stairs_table.h"

#include <array>

#include "game/game.h"

namespace tolvarin {
namespace {

constexpr int kSameStyle = -1;

struct StairsRow {
  char stairs;
  int firstMap, lastMap;
  int step;            // the map entered is m + step
  bool nextIsEntered;  // NextMap becomes the map entered instead of m
  int tileStyle;
};

constexpr std::array<StairsRow, 14> kStairs{{
    {'>', 16, 16, -1, false, 1},
    {'>', 17, 17, -1, false, kSameStyle},
    {'>', 22, 29, +1, false, kSameStyle},
    {'>', 34, 34, +1, false, kSameStyle},
    {'>', 41, 41, -1, false, kSameStyle},
    {'>', 83, 93, +1, false, kSameStyle},
    {'>', 101, 102, -1, true, kSameStyle},
    {'<', 15, 15, +1, false, 2},
    {'<', 16, 16, +1, false, kSameStyle},
    {'<', 23, 30, -1, false, kSameStyle},
    {'<', 35, 35, -1, false, kSameStyle},
    {'<', 40, 40, +1, false, kSameStyle},
    {'<', 83, 93, -1, false, kSameStyle},
    {'<', 100, 101, +1, true, kSameStyle},
}};

// Ranges for the same character do not overlap, so at most one row fits and the table's order does
// not matter.
const StairsRow* RowFor(char stairs, int m) {
  for (const StairsRow& row : kStairs)
    if (row.stairs == stairs && m >= row.firstMap && m <= row.lastMap) return &row;
  return nullptr;
}

}  // namespace

int StairsDestination(char stairs, int map) {
  const StairsRow* row = RowFor(stairs, map);
  return row ? map + row->step : -1;
}

void TakeStairs(Game& game, char stairs) {
  const int m = game.CurMap;
  const StairsRow* row = RowFor(stairs, m);
  if (row == nullptr) return;
  game.CurMap = static_cast<int16_t>(m + row->step);
  // CurMap already holds the new map here. Taking '>' on 22 gives CurMap 23 and NextMap 22, while
  // '>' on 101 gives 100 for both.
  game.NextMap = static_cast<int16_t>(row->nextIsEntered ? game.CurMap : m);
  if (row->tileStyle != kSameStyle) game.TileStyle = static_cast<int16_t>(row->tileStyle);
}

}  // namespace tolvarin
