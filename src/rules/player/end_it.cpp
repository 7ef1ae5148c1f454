#include "rules/player/end_it.h"

#include <cmath>
#include <string>

#include "game/game.h"
#include "platform/ports.h"
#include "rules/sim/rides_hazards.h"
#include "rules/sound/music.h"
#include "rules/world/world_loader.h"
#include "state/game_over.h"
#include "state/tile_pos.h"

namespace tolvarin {
namespace {

constexpr int kClicksToEnd = 12;

// Halves go to the even neighbour.
int16_t Rounded(float v) {
  return static_cast<int16_t>(std::nearbyint(v));
}

void LoseTry(Game& game) {
  --game.Tries;
  game.Player = {game.Checkpoint.X, game.Checkpoint.Y};
  game.CurMap = Rounded(game.Checkpoint.Map);
  game.Tint = {Rounded(game.CheckpointTint.R), Rounded(game.CheckpointTint.G),
               Rounded(game.CheckpointTint.B)};
  LoadWorld(game);
  game.Banner = "You have " + std::to_string(game.Tries + 1) + " tries left.";
  game.State = DisplayState::Banner;
  for (Wave& wave : game.Waves) wave.Active = false;
  // A player carried when the try was lost stays on board only if the checkpoint's
  // map has that ride; otherwise the next frame would move them off the grid.
  if (game.OnRideA && !InsideGrid(RideAPos(game, game.FrameCount, game.CurMap))) game.OnRideA = false;
  if (game.OnRideB && !InsideGrid(RideBPos(game, game.FrameCount, game.CurMap))) game.OnRideB = false;
}

[[noreturn]] void EndGame(Game& game, EndReason Reason) {
  game.video().closeDisplay();
  StopMusic(game);
  CloseMusic(game);
  game.Canvas = Surface();
  game.TileSheet = Surface();
  game.SpriteSheet = Surface();
  game.ExplosionSheet = Surface();
  game.Primary = Surface();
  game.Items.clear();

  const std::string message =
      "Time:  " + std::to_string(game.FrameCount) + "\r\nScore: " + std::to_string(game.Score);
  // The final box shows at the top of the turn, where the game can wait for its answer.
  throw GameOver{Reason, message};
}

}  // namespace

void EndIt(Game& game, EndReason Reason) {
  if (CostsATry(Reason) && game.Tries > 0) {
    LoseTry(game);
    return;
  }
  EndGame(game, Reason);
}

void Click(Game& game) {
  ++game.XCnt;
  if (game.XCnt == kClicksToEnd) EndIt(game, EndReason::TwelfthClick);
}

}  // namespace tolvarin
