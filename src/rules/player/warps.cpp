/*
 * Carries the player through warp doors by a table of map pairs and sets up the area entered.
 * WarpDoor changes the map, then either shows the area's name alone or has EnterArea switch music,
 * tint and tile style too. Doors on the shrine map go to ShrineDoor instead.
 */
#include "rules/player/warps.h"

#include <array>
#include <string>

#include "game/game.h"
#include "rules/player/shrine.h"
#include "rules/sound/music.h"
#include "rules/view/tint.h"
#include "rules/world/area_table.h"

namespace tolvarin {
namespace {

// Each pair of maps has one row per direction, because the tint belongs to the map entered. The
// colours are not used when bannerOnly is set.
struct WarpRow {
  int from;
  int to;
  bool bannerOnly;  // the same area: only its name is shown again
  int red, green, blue;
};

// The banner, music and tile style come from the destination's area.
constexpr std::array<WarpRow, 32> kWarps{{
    {1, 2, false, 0, 0, 0},         {2, 1, false, 0, 0, 0},           {5, 10, false, 0, 0, 0},
    {10, 5, false, 0, 0, 0},        {17, 18, false, 0, 0, 0},         {18, 17, false, 0, 0, 0},
    {21, 22, false, -15, 15, 5},    {22, 21, false, 0, 0, 0},         {25, 29, true, 0, 0, 0},
    {29, 25, true, 0, 0, 0},        {30, 32, false, 11, 0, 0},        {32, 30, false, -15, 15, 5},
    {33, 46, false, -20, -18, -20}, {37, 40, false, -20, -18, -20},   {40, 37, false, 11, 0, 0},
    {46, 33, false, 11, 0, 0},      {47, 49, false, 0, 0, 6},         {49, 47, false, -20, -18, -20},
    {58, 60, true, 0, 0, 0},        {60, 58, true, 0, 0, 0},          {63, 64, false, 10, 10, 0},
    {64, 63, false, 0, 0, 6},       {69, 73, false, 0, 12, 0},        {70, 74, false, 0, 12, 0},
    {73, 69, false, 10, 10, 0},     {74, 70, false, 10, 10, 0},       {76, 81, false, -22, -38, -22},
    {77, 83, false, -8, -8, -8},    {81, 76, false, 0, 12, 0},        {83, 77, false, -22, -38, -22},
    {102, 103, false, 0, 0, 0},     {103, 102, false, -22, -20, -20},
}};

void ShowAreaName(Game& game, int map) {
  game.Banner = std::string(AreaFor(map)->name);
  game.State = DisplayState::Banner;
}

}  // namespace

// Falls into the cavern use this as well as warps. It leaves CurMap and NextMap to the caller.
void EnterArea(Game& game, int map, int Redset, int Greenset, int Blueset) {
  const AreaRow* area = AreaFor(map);
  ShowAreaName(game, map);
  StopMusic(game);
  LoadMusic(game, DataFile(game, std::string(area->music)));
  SetMusicRepeats(game, -1);
  PlayMusic(game);
  SetGMColors(game, Redset, Greenset, Blueset);
  game.TileStyle = area->tileStyle;
}

int WarpDestination(int map) {
  for (const WarpRow& row : kWarps)
    if (row.from == map) return row.to;
  return -1;
}

void WarpDoor(Game& game) {
  if (game.CurMap == kShrineMap) {
    // Shrine doors do not change the map, so NextMap and CurMap both end up as 104.
    game.NextMap = game.CurMap;
    ShrineDoor(game);
    return;
  }
  for (const WarpRow& row : kWarps) {
    if (row.from != game.CurMap) continue;
    // Must come before CurMap is overwritten, since NextMap records the map being left.
    game.NextMap = game.CurMap;
    game.CurMap = static_cast<int16_t>(row.to);
    if (row.bannerOnly)
      ShowAreaName(game, row.to);
    else
      EnterArea(game, row.to, row.red, row.green, row.blue);
    // Leaving the loop matters: after 1 to 2, the next row, 2 to 1, would match the new CurMap and
    // send the player straight back.
    return;
  }
}

}  // namespace tolvarin
