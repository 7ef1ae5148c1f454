#include <string>

#include "game/game.h"
#include "rules/sim/timed_tiles.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

struct Replacement {
  std::string_view from, to;
};

constexpr char kTileA[] = {kSteppingTileA, '\0'};
constexpr char kTileB[] = {kSteppingTileB, '\0'};
constexpr char kTileC[] = {kSteppingTileC, '\0'};

// Going under: code 23 first, code 24 last. Coming back: the reverse.
constexpr Replacement kSinking[] = {{kTileA, "2A"}, {kTileB, "2B"}, {kTileC, "2C"}};
constexpr Replacement kRising[] = {{"2C", kTileC}, {"2B", kTileB}, {"2A", kTileA}};

// Every cell of the map holding exactly from becomes to, row by row.
void ReplaceAll(TileGrid& tiles, int16_t map, std::string_view from, std::string_view to) {
  const auto lead = static_cast<unsigned char>(from[0]);
  if (tiles.count(map, lead) == 0) return;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x)
      if (tiles.first(map, y, x) == lead && tiles.text(map, y, x) == from) tiles.set(map, y, x, to);
}

// The last replacement made, kept with the cycle's counter.
void Remember(Game& game, const Replacement& r) {
  game.EventState.CycleFrom = std::string(r.from);
  game.EventState.CycleTo = std::string(r.to);
}

void Replace(Game& game, int16_t map, const Replacement& r) {
  ReplaceAll(game.Tiles, map, r.from, r.to);
  Remember(game, r);
}

}  // namespace

void SinkCycle(Game& game, int16_t map) {
  if (!TileGrid::validMap(map)) return;
  EventStateRecord& ev = game.EventState;
  ++ev.CycleStep;
  const int step = ev.CycleStep;
  if (step <= 3) {
    for (int i = 0; i < step; ++i) Replace(game, map, kSinking[i]);
  } else if (step == 4) {
    Remember(game, {kSinking[2].to, kSinking[2].to});
  } else if (step <= 7) {
    for (int i = 0; i < step - 4; ++i) Replace(game, map, kRising[i]);
  } else {
    // Step 8, or a counter found out of range: the cycle starts over.
    Remember(game, {kRising[2].to, kRising[2].to});
    ev.CycleStep = 0;
  }
}

}  // namespace tolvarin
