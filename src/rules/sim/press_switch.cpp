#include "game/game.h"
#include "rules/sim/timed_tiles.h"
#include "state/swap_text.h"

namespace tolvarin {
namespace {

constexpr int kPairOP = 0;
constexpr int kPairST = 1;
constexpr int kPairQR = 2;

// The map's state flag of a pair; nullptr for a number that is no pair.
bool* PairFlag(Game& game, int pair, int map) {
  switch (pair) {
    case kPairOP:
      return &game.SwapOP[map];
    case kPairST:
      return &game.SwapST[map];
    case kPairQR:
      return &game.SwapQR[map];
    default:
      return nullptr;
  }
}

// The pair just pressed becomes the most recent: neither OldestSwitch nor
// MiddleSwitch names it afterwards.
void MarkPressed(Game& game, int pressed) {
  if (game.OldestSwitch == pressed) {
    game.OldestSwitch = game.MiddleSwitch;
    game.MiddleSwitch = static_cast<uint8_t>(3 - pressed - game.OldestSwitch);
  }
  if (game.MiddleSwitch == pressed) game.MiddleSwitch = static_cast<uint8_t>(3 - pressed - game.OldestSwitch);
}

}  // namespace

void PressSwitch(Game& game, bool op, bool st, bool qr) {
  const int map = game.CurMap;
  if (!TileGrid::validMap(map)) return;
  const int pressed = op ? kPairOP : st ? kPairST : qr ? kPairQR : -1;
  if (pressed < 0) return;

  MarkPressed(game, pressed);
  bool* flag = PairFlag(game, pressed, map);
  *flag = !*flag;
  // A map never has all three pairs alike: the pair left alone longest goes along.
  if (game.SwapOP[map] == game.SwapST[map] && game.SwapST[map] == game.SwapQR[map]) {
    if (bool* oldest = PairFlag(game, game.OldestSwitch, map)) {
      *oldest = !*oldest;
      (game.OldestSwitch == kPairOP ? op : game.OldestSwitch == kPairST ? st : qr) = true;
    }
  }

  for (int x = 0; x < kCols; ++x) {
    for (int y = 0; y < kRows; ++y) {
      SwapText(game.Tiles, map, y, x, "O", "P", op);
      SwapText(game.Tiles, map, y, x, "S", "T", st);
      SwapText(game.Tiles, map, y, x, "Q", "R", qr);
    }
  }
}

}  // namespace tolvarin
