#include "shell/main_loop.h"

#include "display/viewport.h"
#include "game/game.h"
#include "platform/ports.h"
#include "rules/player/arrow_keys.h"
#include "rules/player/end_it.h"
#include "rules/sim/creatures.h"
#include "rules/sim/explosions.h"
#include "rules/sim/rides_hazards.h"
#include "rules/sim/timed_tiles.h"
#include "rules/sim/waves.h"
#include "rules/view/view_origin.h"
#include "rules/world/pushers.h"
#include "shell/credits.h"
#include "shell/game_loop.h"
#include "shell/key_input.h"
#include "shell/present.h"
#include "shell/waits.h"
#include "shell/window_events.h"
#include "state/tile_pos.h"

namespace tolvarin {
namespace {

// Moving cells push the player as if an arrow key had been pressed; the step rules
// decide whether the player moves.
Frames Push(Game& game, Direction dir) {
  return KeyDown(game, ArrowKey(dir), 0);
}

// The cell under the player; nothing is read when the player is off the grid.
int CellCodeUnderPlayer(const Game& game) {
  if (!InsideGrid(game.Player)) return -1;
  return game.Tiles.first(game.CurMap, static_cast<int>(game.Player.Y), static_cast<int>(game.Player.X));
}

bool CellUnderPlayerIs(const Game& game, char c) {
  if (!InsideGrid(game.Player)) return false;
  const int x = static_cast<int>(game.Player.X);
  const int y = static_cast<int>(game.Player.Y);
  return game.Tiles.isSingle(game.CurMap, y, x) &&
         game.Tiles.first(game.CurMap, y, x) == static_cast<unsigned char>(c);
}

// A carried player goes where the ride goes. A ride the map does not have stands
// at (-1, -1), which is no cell: the player steps off instead of leaving the grid.
void CarryOnRide(Game& game, bool& onRide, const TilePos& ride) {
  if (!onRide) return;
  if (!InsideGrid(ride)) {
    onRide = false;
    return;
  }
  game.Player = ride;
  RecalibrateLargeTile(game);
}

bool WaveHitsPlayer(Game& game) {
  const std::optional<WaveKind> hit = MoveWaves(game);
  return hit && Hurts(*hit);
}

Frames PlayFrame(Game& game) {
  co_await ShowBanner(game);
  DrawViewport(game, 40, 30, 16, 16, game.TileSheet, game.Canvas);
  AdvanceExplosions(game);
  co_await blt(game);
  ++game.FrameCount;

  game.RideA = RideAPos(game, game.FrameCount, game.CurMap);
  game.RideB = RideBPos(game, game.FrameCount, game.CurMap);
  CarryOnRide(game, game.OnRideA, game.RideA);
  CarryOnRide(game, game.OnRideB, game.RideB);
  if (HazardAt(game) != 0) EndIt(game, EndReason::Hazard);
  game.KeysLive = true;

  // The currents and pushers; a cell has one way, so at most one push per frame.
  if (game.FrameCount % 5 == 0) {
    if (const std::optional<Direction> push = PusherDirection(CellCodeUnderPlayer(game)))
      co_await Push(game, *push);
  }
  if (game.FrameCount % 30 == 0) ToggleXY(game, game.CurMap);
  if (game.FrameCount % 75 == 0) SinkCycle(game, game.CurMap);

  // "Y" throws the player back every other frame without turning them round.
  if (CellUnderPlayerIs(game, 'Y') && game.FrameCount % 2 == 0) {
    co_await Push(game, Opposite(game.Facing));
    game.Facing = Opposite(game.Facing);
  }
  // "Z" carries the player on; "z" turns them a quarter clockwise as it pushes.
  if (game.FrameCount % 5 == 0 && CellUnderPlayerIs(game, 'Z')) co_await Push(game, game.Facing);
  if (game.FrameCount % 5 == 0 && CellUnderPlayerIs(game, 'z'))
    co_await Push(game, TurnedClockwise(game.Facing));

  if (game.FrameCount % 100 == 0 && SpreadFire(game, game.CurMap) == 1) EndIt(game, EndReason::Fire);

  if (game.StepOffset != 4 * game.StepSpeed)
    game.StepOffset = static_cast<int16_t>(game.StepOffset + game.StepSpeed);
  if (game.FrameCount % 5 == 2) {
    game.Moving = false;
    game.StepSpeed = 4;
    game.StepOffset = 0;
    co_await KeyDownicEvent(game);
    game.StepOffset = game.StepSpeed;
  } else if ((game.FrameCount % 5 == 1 || game.FrameCount % 5 == 4) && WaveHitsPlayer(game)) {
    EndIt(game, EndReason::ThrownWave);
  }
  if (game.FrameCount % 5 == 3 && MoveCreatures(game, game.CurMap)) EndIt(game, EndReason::Creature);
  game.KeysLive = false;
}

}  // namespace

Frames Turn(Game& game) {
  // A run that has done its turns stops here, before the turn counts.
  game.input().turnBegins(game.Turn + 1);
  ++game.Turn;
  if (PlaysFrame(game.State)) {
    co_await PlayFrame(game);
  } else if (game.State == DisplayState::Credits) {
    co_await CreditsFrame(game);
  }
  // Under the quit prompt the game is frozen: only the window's events run.
  co_await DoEvents(game);
  game.input().turnEnds(game.Turn);
  co_await TurnEnded(game);
}

void RunTurn(Game& game) {
  RunFrames(game, Turn(game));
}

}  // namespace tolvarin
