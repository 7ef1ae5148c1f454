#include "rules/player/commands.h"

#include <string>

#include "game/game.h"
#include "platform/ports.h"
#include "rules/player/end_it.h"
#include "rules/player/inventory.h"
#include "rules/player/movement.h"
#include "rules/sound/music.h"
#include "state/swap_text.h"

namespace tolvarin {
namespace {

constexpr int kDoorSoundSlot = 1;

}  // namespace

void AnswerQuitPrompt(Game& game, int code) {
  switch (code) {
    case 'N':
      game.State = DisplayState::Play;
      break;
    case 'Y':
      EndIt(game, EndReason::Quit);
      break;
    case 'R':
      EndIt(game, EndReason::GaveUpTry);
      break;
    default:
      break;
  }
}

namespace {

// A locked door opens for good when its key is given up; the key is gone.
void UnlockWithKey(Game& game, int x, int y, std::string_view door, std::string_view key) {
  if (game.Tiles.text(game.CurMap, y, x) == door && HasItem(game, key, true))
    game.Tiles.set(game.CurMap, y, x, "-");
}

// Works on the cell ahead without moving the player: the command's effect is the
// same as stepping there and back, and nothing else runs in between.
void OpenOrCloseDoor(Game& game) {
  const TilePos ahead = StepPos(game.Player, game.Facing);
  // Only a player who broke through to the map's border with the badge has no cell ahead.
  if (!InsideGrid(ahead)) return;
  const int x = static_cast<int>(ahead.X), y = static_cast<int>(ahead.Y);
  SwapText(game.Tiles, game.CurMap, y, x, "+", "-", true);
  UnlockWithKey(game, x, y, "(", "Red Key");
  UnlockWithKey(game, x, y, ")", "Green Key");
  UnlockWithKey(game, x, y, "*", "Blue Key");

  const std::string_view now = game.Tiles.text(game.CurMap, y, x);
  const char* sound = now == "-" ? "dooropen.wav" : now == "+" ? "doorclose.wav" : nullptr;
  if (sound == nullptr) return;  // no door, or a locked one without its key
  LoadSound(game, DataFile(game, sound), kDoorSoundSlot);
  PlaySound(game, kDoorSoundSlot, 0, -1000, 0, 0);
}

void SetContinuePoint(Game& game) {
  game.Checkpoint = {game.Player.X, game.Player.Y, static_cast<float>(game.CurMap)};
  game.CheckpointTint = {static_cast<float>(game.Tint.R), static_cast<float>(game.Tint.G),
                         static_cast<float>(game.Tint.B)};
  // Nothing is written to disk here, so the banner must not claim a save.
  game.Banner = "Continue point set.";
  game.State = DisplayState::Banner;
}

void CallBackWaves(Game& game) {
  for (int slot = 0; slot < kPlayerWaveSlots; ++slot) game.Waves[slot].Active = false;
}

// The badge breaks into the cell ahead, whatever it holds, but never off the map.
void UseBadge(Game& game) {
  if (!HasItem(game, "Administration Badge", false)) return;
  const TilePos ahead = StepPos(game.Player, game.Facing);
  if (!InsideGrid(ahead)) return;
  game.Player = ahead;
  game.Tiles.set(game.CurMap, static_cast<int>(ahead.Y), static_cast<int>(ahead.X), "%");
}

}  // namespace

void RunCommand(Game& game, int code) {
  switch (code) {
    case 'O':
      OpenOrCloseDoor(game);
      break;
    case 'P':
      game.audio().beep();
      break;
    case 'S':
      SetContinuePoint(game);
      break;
    case 'D':
      CallBackWaves(game);
      break;
    case '0':
      SetMusicVolume(game, 0);
      break;
    case KeyCode(VirtualKey::Enter):
      UseBadge(game);
      break;
    default:
      if (code >= '2' && code <= '9') SetMusicVolume(game, code * 10 - 480);
      break;
  }
}

}  // namespace tolvarin
