#include "shell/game_loop.h"

#include <optional>
#include <utility>

#include "game/game.h"
#include "platform/ports.h"
#include "shell/main_loop.h"
#include "shell/waits.h"
#include "state/game_over.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/stack.h>
// Part of emscripten's runtime: sets the WebAssembly stack pointer.
extern "C" void stackRestore(uintptr_t pointer);
#endif

namespace tolvarin {
namespace {

// Clang 14's WebAssembly code leaves a coroutine's resumption through a tail
// call without giving back its bit of the stack (about 40 bytes each time),
// so a long run would creep down the stack until it overflowed. Whatever the
// resumed parts keep lives in their heap frames: once the resumption has come
// back here, everything it put on the stack is dead and the pointer can go
// back to where it stood.
void ResumeKeepingTheStack(std::coroutine_handle<> next) {
#if defined(__EMSCRIPTEN__)
  const uintptr_t stack = emscripten_stack_get_current();
  next.resume();
  stackRestore(stack);
#else
  next.resume();
#endif
}

// The end of the game waits for the player to close the final box.
Frames Farewell(Game& game, const GameOver& over) {
  // Built as a statement of its own: g++ 12 mishandles temporaries of class type
  // inside a co_await expression.
  WaitHere box = Ask(game, {over.message, "Tolvarin", MessageButtons::Ok, MessageIcon::None});
  co_await box;
  game.dialogs().gameEnded(static_cast<int>(over.reason), over.message);
}

Frames EndingWithFarewell(Game& game, Frames part) {
  std::optional<GameOver> over;
  try {
    co_await part;
  } catch (const GameOver& caught) {
    over = caught;
  }
  if (!over) co_return;
  co_await Farewell(game, *over);
  throw *over;
}

Frames WholeGame(Game& game) {
  while (game.Running) co_await Turn(game);
}

}  // namespace

GameLoop::GameLoop(Game& game) : GameLoop(game, WholeGame(game)) {}

GameLoop::GameLoop(Game& game, Frames part)
    : GameLoop(game, EndingWithFarewell(game, std::move(part)), Bare{}) {}

GameLoop::GameLoop(Game& game, Frames part, Bare) : game_(game), root_(std::move(part)) {
  game_.ResumeAt = root_.handle();
}

const TurnWait& GameLoop::advance() {
  static const TurnWait kOver{WaitKind::Over, 0, {}};
  if (root_.done()) return kOver;
  // Not const: resume() is not a const member in every standard library.
  ResumeKeepingTheStack(std::exchange(game_.ResumeAt, {}));
  if (root_.done()) {
    root_.rethrowError();
    return kOver;
  }
  return game_.Waiting;
}

void GameLoop::answer(MessageResult result) {
  game_.Answer = result;
}

namespace {

void Serve(Game& game, GameLoop& loop, const TurnWait& wait) {
  switch (wait.kind) {
    case WaitKind::Frame:
      game.clock().paceFrame();
      break;
    case WaitKind::Hold:
      game.clock().sleepMs(wait.ms);
      break;
    case WaitKind::TurnEnd:
      game.clock().paceTurn();
      break;
    case WaitKind::Answer:
      loop.answer(game.dialogs().messageBox(wait.box.text, wait.box.title, wait.box.buttons, wait.box.icon));
      break;
    case WaitKind::Over:
      break;
  }
}

// Serves the waits of one part on the game's platform until it has run.
void Drive(Game& game, Frames part) {
  GameLoop loop(game, std::move(part), GameLoop::Bare{});
  for (;;) {
    const TurnWait& wait = loop.advance();
    if (wait.kind == WaitKind::Over) return;
    Serve(game, loop, wait);
  }
}

}  // namespace

void RunFrames(Game& game, Frames part) {
  // The farewell is driven apart from the part: a turn costs one coroutine less.
  std::optional<GameOver> over;
  try {
    Drive(game, std::move(part));
  } catch (const GameOver& caught) {
    over = caught;
  }
  if (!over) return;
  Drive(game, Farewell(game, *over));
  throw *over;
}

void RunMainLoop(Game& game) {
  RunFrames(game, WholeGame(game));
}

}  // namespace tolvarin
