#include "rules/player/arrival.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "game/game.h"
#include "rules/player/end_it.h"
#include "rules/player/fall_table.h"
#include "rules/player/fill_tile.h"
#include "rules/player/inventory.h"
#include "rules/player/movement.h"
#include "rules/player/stairs_table.h"
#include "rules/player/warps.h"
#include "rules/sim/map_events.h"
#include "rules/sim/rides_hazards.h"
#include "rules/sim/timed_tiles.h"
#include "rules/sound/music.h"
#include "rules/world/save_file.h"
#include "rules/world/tile_alphabet.h"
#include "state/find_cell.h"

namespace tolvarin {
namespace {

int PlayerX(const Game& game) {
  return static_cast<int>(game.Player.X);
}
int PlayerY(const Game& game) {
  return static_cast<int>(game.Player.Y);
}

void ShowBannerText(Game& game, std::string text) {
  game.Banner = std::move(text);
  game.State = DisplayState::Banner;
}

// A used-up cell under the player takes the floor around it.
void RefillPlayerCell(Game& game) {
  game.Tiles.set(game.CurMap, PlayerY(game), PlayerX(game), FillTile(game, PlayerX(game), PlayerY(game)));
}

// A plain decimal number, perhaps signed, with a fraction or an exponent, and blanks around it.
bool ReadsAsNumber(const std::string& text, double& value) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::size_t last = text.find_last_not_of(' ');
  const std::string number = text.substr(first, last - first + 1);
  std::size_t i = 0;
  if (number[i] == '+' || number[i] == '-') ++i;
  const std::size_t intStart = i;
  while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) ++i;
  std::size_t digits = i - intStart;
  if (i < number.size() && number[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) ++i;
    digits += i - fracStart;
  }
  if (digits == 0) return false;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    const std::size_t expStart = i;
    while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) ++i;
    if (i == expStart) return false;
  }
  if (i != number.size()) return false;
  value = std::strtod(number.c_str(), nullptr);
  return true;
}

// Score is 16 bits: it stops at the limits instead of wrapping round to the other end.
void AddPoints(Game& game, double points) {
  const double sum = static_cast<double>(game.Score) + std::nearbyint(points);
  game.Score = static_cast<int16_t>(std::clamp(sum, -32768.0, 32767.0));
}

bool SpecialCell(Game& game, const std::string& Cell, std::string_view entered) {
  if (!Cell.empty() && Cell[0] == '?' && entered == "?") {
    ShowBannerText(game, Cell.substr(1));
    return true;
  }
  if (Cell.size() == 1 && kTeleporters.find(Cell[0]) != std::string_view::npos) {
    game.Player = FindCell(game.Tiles, Cell, game.CurMap, game.Player, 0, 0);
    return true;
  }
  if (IsCell(Cell, kSwitches[0]) && entered == "U") {
    PressSwitch(game, true, false, false);
    return true;
  }
  if (IsCell(Cell, kSwitches[1]) && entered == "V") {
    PressSwitch(game, false, false, true);
    return true;
  }
  if (IsCell(Cell, kSwitches[2]) && entered == "W") {
    PressSwitch(game, false, true, false);
    return true;
  }
  if (IsCell(Cell, '/')) {
    if (HasItem(game, "Pass", true)) RefillPlayerCell(game);  // the gate is gone for good
    return true;
  }
  return false;
}

void Rides(Game& game) {
  const int ride = RideAt(game);
  game.OnRideA = ride == 1;
  game.OnRideB = ride == 2;
}

void TakeSFlag(Game& game) {
  game.Checkpoint = {game.Player.X, game.Player.Y, static_cast<float>(game.CurMap)};
  game.CheckpointTint = {static_cast<float>(game.Tint.R), static_cast<float>(game.Tint.G),
                         static_cast<float>(game.Tint.B)};
  try {
    if (const std::string risk = SaveGame(game); !risk.empty())
      game.dialogs().reportProblem("the game was saved in " + SaveFilePath(game, game.SaveName).string() +
                                   ", but " + risk + ": the save may not survive a power cut");
  } catch (const SaveError& e) {
    // The continue point is set all the same; the player plays on and hears of it,
    // and the reason is kept where it can be looked up.
    ++game.SavesFailed;
    game.dialogs().reportProblem(std::string("the game could not be saved: ") + e.what());
    ShowBannerText(game, "The game could not be saved.");
  }
}

void PickUp(Game& game, const std::string& Cell) {
  const std::string Rest = Cell.substr(1);
  double points = 0;
  if (ReadsAsNumber(Rest, points)) {
    AddPoints(game, points);
    ShowBannerText(game, Rest + " points!");
    RefillPlayerCell(game);
    return;
  }
  AddItem(game, Rest);
  ShowBannerText(game, Rest);
  RefillPlayerCell(game);
  if (Rest.rfind("SFla", 0) == 0) TakeSFlag(game);
}

void TakeGear(Game& game) {
  for (const char* name : {"Raft", "Jump Boots", "Extinguisher", "Shock Wave", "Napalm", "Freeze Beam"})
    HasItem(game, name, true);
}

void Explode(Game& game) {
  LoadSound(game, DataFile(game, "exposion.wav"), 0);
  PlaySound(game, 0, 0, -1000, 0, 0);
  // The centre first, then the left column and the right column from the top, then above and below.
  static constexpr int kBlock[9][2] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {1, -1},
                                       {1, 0}, {1, 1},   {0, -1}, {0, 1}};
  for (const auto& [dx, dy] : kBlock) {
    const int x = PlayerX(game) + dx, y = PlayerY(game) + dy;
    if (TileGrid::inside(x, y)) game.Tiles.setChar(game.CurMap, y, x, '8');
  }
  for (Explosion& explosion : game.Explosions) {
    if (explosion.Frame != 0) continue;
    explosion = {game.Player.X, game.Player.Y, 1};
    break;
  }
}

void Floor(Game& game, const std::string& Cell) {
  // A cell left empty by a refill shows as blank floor, so it is no hole.
  if (!Cell.empty() && WholeIn(Holes, Cell) && RideAt(game) == 0) {
    if (!FallToLowerMap(game)) EndIt(game, EndReason::Hole);
    return;
  }
  if (Cell.size() != 1) return;
  switch (Cell[0]) {
    case kFire:
      EndIt(game, EndReason::Fire);
      break;
    case kStairsDown:
    case kStairsUp:
      TakeStairs(game, Cell[0]);
      break;
    case kWarpDoor:
      WarpDoor(game);
      break;
    case kEventCell:
      MapEvent(game);
      break;
    case kGearTaker:
      TakeGear(game);
      break;
    case kExplosive:
      Explode(game);
      break;
    default:
      break;
  }
}

// Stepping onto crumbling ground wears it down one stage; standing still does not.
void Crumble(Game& game, const std::string& Cell, std::string_view entered) {
  if (Cell.size() != 1 || entered != Cell) return;
  const std::size_t stage = kCrumbleStages.find(Cell[0]);
  if (stage == std::string_view::npos) return;
  const char next = stage + 1 < kCrumbleStages.size() ? kCrumbleStages[stage + 1] : '2';
  if (InsideGrid(game.Player)) game.Tiles.setChar(game.CurMap, PlayerY(game), PlayerX(game), next);
}

}  // namespace

void Arrive(Game& game, std::string_view entered) {
  if (!InsideGrid(game.Player)) return;
  // Read once: every rule below looks at the cell as it was on arrival, even after
  // the player has been moved or the cell rewritten.
  const std::string Cell(game.Tiles.text(game.CurMap, PlayerY(game), PlayerX(game)));

  if (!SpecialCell(game, Cell, entered)) Rides(game);
  if (!Cell.empty() && Cell[0] == '!') PickUp(game, Cell);
  Floor(game, Cell);
  Crumble(game, Cell, entered);
}

}  // namespace tolvarin
