#include "rules/player/commands.h"

#include <string>

#include "display/display_setup.h"
#include "display/draw.h"
#include "game/game.h"
#include "platform/platform.h"
#include "rules/player/end_it.h"
#include "rules/player/inventory.h"
#include "rules/player/movement.h"
#include "rules/sound/music.h"
#include "shell/window_events.h"
#include "state/swap_text.h"

namespace tolvarin {
namespace {

constexpr int kStripTop = 464;
constexpr int kHalfWidth = 320;
constexpr int kLineHeight = 16;
constexpr int kDoorSoundSlot = 1;
constexpr int kListMs = 2000;
constexpr int kPromptMs = 10;

// The prompts draw straight on the visible frame.
Surface& VisibleFrame(Game& game) {
  if (!game.Primary.valid()) game.Primary = Surface(kScreenWidth, kScreenHeight);
  return game.Primary;
}

void DrawQuitPrompt(Game& game, Surface& s, int left, int top) {
  DrawRoundedBox(s, left, top + kStripTop, left + kScreenWidth, top + kScreenHeight, 10, 2, kBlack, kWhite);
  DrawText(game, s, left, top + kStripTop, "Do you want to quit? (Y/N/Retry)", kWhite);
}

// Where the canvas window that blt presents starts, slide included.
void PresentedWindow(const Game& game, int& left, int& top) {
  left = top = kCanvasMargin;
  if (!game.Moving || !game.ViewMoved) return;
  const int back = 16 - game.StepOffset;
  switch (game.Facing) {
    case Direction::Left:
      left += back;
      break;
    case Direction::Up:
      top += back;
      break;
    case Direction::Right:
      left -= back;
      break;
    case Direction::Down:
      top -= back;
      break;
    default:
      break;
  }
}

void ShowQuitPrompt(Game& game) {
  game.State = DisplayState::QuitPrompt;
  Surface& screen = VisibleFrame(game);
  if (game.platform.wantsPixels()) {
    DrawQuitPrompt(game, screen, 0, 0);
    // Q is often handled inside blt, which then presents the canvas over the visible
    // frame, and a repaint presents the canvas again: the prompt goes there too, so it
    // stays up for as long as the game is frozen. The next frame redraws the canvas.
    if (game.Canvas.valid()) {
      int left = 0, top = 0;
      PresentedWindow(game, left, top);
      DrawQuitPrompt(game, game.Canvas, left, top);
    }
  }
  game.platform.present(screen, game.GammaRamp);
  game.platform.sleepMs(kPromptMs);
}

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

// The list takes the half of the screen the player is not in; the score sits at
// the bottom of the other half.
void ListItems(Game& game) {
  const int listEdge = game.Player.X - game.ViewX < 20 ? kHalfWidth : 0;
  const int scoreEdge = kHalfWidth - listEdge;
  Surface& screen = VisibleFrame(game);
  if (game.platform.wantsPixels()) {
    DrawBox(screen, listEdge, 0, listEdge + kHalfWidth, kScreenHeight, kBlack, kWhite);
    DrawBox(screen, scoreEdge, kStripTop, scoreEdge + kHalfWidth, kScreenHeight, kBlack, kWhite);
    DrawText(game, screen, scoreEdge, kStripTop, "Score: " + std::to_string(game.Score), kWhite);
    // Items past the bottom of the screen are not seen.
    for (std::size_t i = 0; i < game.Items.size() && static_cast<int>(i) * kLineHeight < screen.height; ++i)
      DrawText(game, screen, listEdge, static_cast<int>(i) * kLineHeight, game.Items[i], kWhite);
  }
  game.platform.present(screen, game.GammaRamp);
  DoEvents(game);
  game.platform.sleepMs(kListMs);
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

void KeyPress(Game& game, int KeyAscii) {
  int code = KeyAscii;
  if (code > 96) code -= 32;  // lower case acts as upper case
  if (game.State == DisplayState::Credits) return;
  if (code == 'Q') {
    ShowQuitPrompt(game);
    return;
  }
  if (game.State == DisplayState::QuitPrompt) {
    AnswerQuitPrompt(game, code);
    return;
  }
  switch (code) {
    case 'O':
      OpenOrCloseDoor(game);
      break;
    case 'P':
      game.platform.beep();
      break;
    case 'S':
      SetContinuePoint(game);
      break;
    case 'L':
      ListItems(game);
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
