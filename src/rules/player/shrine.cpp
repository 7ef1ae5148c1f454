/*
 * Takes flags from the player at two altars and rewards a complete set, with ShrineDoor choosing
 * the action by the player's column. Each altar removes held flags from the inventory, marks a
 * tile for each and counts them in XCnt. Completing the SFlag set also sets Finished, which lets
 * the remaining doors start the credits.
 */
#include "rules/player/shrine.h"

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"
#include "rules/player/inventory.h"
#include "rules/sound/music.h"
#include "rules/view/tint.h"
#include "rules/world/pictures.h"

namespace tolvarin {
namespace {

using Cell = ShrineCell;

// Where each handed-in flag leaves its mark, SFlag 1 to SFlag 12.
constexpr std::array<Cell, 12> kSFlagCells{{
    {41, 65},
    {45, 65},
    {49, 65},
    {53, 65},
    {41, 68},
    {45, 68},
    {49, 68},
    {53, 68},
    {41, 71},
    {53, 71},
    {41, 74},
    {53, 74},
}};

struct SeasonFlag {
  std::string_view name;
  Cell cell;
};
constexpr std::array<SeasonFlag, 4> kSeasonFlags{{
    {"Winter Flag", {95, 40}},
    {"Spring Flag", {102, 40}},
    {"Summer Flag", {95, 46}},
    {"Autumn Flag", {102, 46}},
}};
// Built from kSeasonFlags so the cells handed out by SeasonShrineCells cannot drift from those the
// altar marks.
constexpr std::array<Cell, 4> kSeasonCells{
    {kSeasonFlags[0].cell, kSeasonFlags[1].cell, kSeasonFlags[2].cell, kSeasonFlags[3].cell}};

void Mark(Game& game, Cell cell, std::string_view text) {
  game.Tiles.set(kShrineMap, cell.y, cell.x, text);
}

// A sign beside the player, dx columns right and dy rows down; none beyond the grid.
void PutSign(Game& game, int dx, int dy, std::string_view text) {
  const int x = static_cast<int>(game.Player.X) + dx, y = static_cast<int>(game.Player.Y) + dy;
  // Player offsets can point past the border, so the cell is checked before it is written.
  if (TileGrid::inside(x, y)) game.Tiles.set(kShrineMap, y, x, text);
}

void StartMusic(Game& game, const std::string& file, bool repeat) {
  StopMusic(game);
  LoadMusic(game, DataFile(game, file));
  if (repeat) SetMusicRepeats(game, -1);
  PlayMusic(game);
}

// Only the flags handed in at this visit count towards the twelve.
void SFlagAltar(Game& game) {
  // XCnt is shared game state, so it is cleared before counting.
  game.XCnt = 0;
  for (std::size_t n = 0; n < kSFlagCells.size(); ++n) {
    // The flag leaves the inventory here, whether or not the set turns out complete. The index
    // starts at 0 and the names at 1, so n = 0 looks for "SFlag 1".
    if (!HasItem(game, "SFlag " + std::to_string(n + 1), true)) continue;
    Mark(game, kSFlagCells[n], "'");
    ++game.XCnt;
  }
  if (game.XCnt > 11) {
    game.State = DisplayState::Banner;
    game.Banner = "You have finished the game.  Congratulations.  The Code is SILVERY PINECONES!";
    StartMusic(game, "fanfare.mid", false);  // the fanfare plays once
    SetGMColors(game, 10, 10, 10);
    // The text's leading "?" makes the cell a sign, so the message can be read again once the
    // banner is gone.
    PutSign(game, 1, 1, "?The Code is SILVERY PINECONES!");
    PutSign(game, 1, -1, "?Go to the west for your surprise!");
    game.Finished = true;
  }
  game.XCnt = 0;
}

// The count of this visit stays in XCnt.
void SeasonAltar(Game& game) {
  game.XCnt = 0;
  for (const SeasonFlag& flag : kSeasonFlags) {
    if (!HasItem(game, flag.name, true)) continue;
    Mark(game, flag.cell, "&");
    ++game.XCnt;
  }
  // All four season flags are needed in one visit; unlike the SFlag altar, this leaves Finished
  // alone.
  if (game.XCnt >= 4) {
    game.State = DisplayState::Banner;
    game.Banner = "You have COMPLETED the game!  The Code is SILVERY TRUCK!";
    StartMusic(game, "icebeach.mid", true);
    SetGMColors(game, 30, 30, 30);
    PutSign(game, 1, 1, "?The Code is SILVERY TRUCK!");
  }
}

void StartCredits(Game& game) {
  game.State = DisplayState::Credits;
  InitSurfaces(game);
  game.CreditsScroll = 0;
  StartMusic(game, "boutit~1.mid", true);
}

}  // namespace

std::span<const ShrineCell> SFlagShrineCells() {
  return kSFlagCells;
}

std::span<const ShrineCell> SeasonShrineCells() {
  return kSeasonCells;
}

void ShrineDoor(Game& game) {
  // The altar columns are tested before Finished, so both altars still work after the game is
  // finished.
  if (game.Player.X == kSFlagAltarColumn)
    SFlagAltar(game);
  else if (game.Player.X == kSeasonAltarColumn)
    SeasonAltar(game);
  else if (game.Finished)
    StartCredits(game);
}

}  // namespace tolvarin
