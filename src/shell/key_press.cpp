/*
 * Routes one typed character by the game's state: the credits ignore it, Q opens the quit prompt,
 * and an open prompt takes any other key before the item list or commands can.
 */
#include "shell/key_press.h"

#include "display/overlays.h"
#include "game/game.h"
#include "rules/player/commands.h"
#include "shell/present.h"
#include "shell/waits.h"
#include "shell/window_events.h"

namespace tolvarin {
namespace {

constexpr int kListMs = 2000;
constexpr int kPromptMs = 10;

// Does not wait for the answer: the state stays at QuitPrompt and a later KeyPress delivers the
// key.
Frames ShowQuitPrompt(Game& game) {
  game.State = DisplayState::QuitPrompt;
  DrawQuitPromptOverlay(game);
  co_await PresentFrame(game, VisibleFrame(game));
  co_await Hold(game, kPromptMs);
}

Frames ListItems(Game& game) {
  DrawItemList(game);
  co_await PresentFrame(game, VisibleFrame(game));
  co_await DoEvents(game);
  co_await Hold(game, kListMs);
}

}  // namespace

Frames KeyPress(Game& game, int KeyAscii) {
  int code = KeyAscii;
  // Shifts every code above 96, not just letters: 'q' (113) becomes 81, '{' (123) becomes 91.
  if (code > 96) code -= 32;  // lower case acts as upper case
  if (game.State == DisplayState::Credits) co_return;
  if (code == 'Q') {
    co_await ShowQuitPrompt(game);
  } else if (game.State == DisplayState::QuitPrompt) {
    AnswerQuitPrompt(game, code);
  } else if (code == 'L') {
    co_await ListItems(game);
  } else {
    RunCommand(game, code);
  }
}

}  // namespace tolvarin
