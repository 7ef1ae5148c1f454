/*
 * Turns a signal into an exception in two steps: the handler only stores the number, and
 * ThrowIfEndSignal throws later from ordinary code, since throwing out of a signal handler is
 * undefined.
 */
#include "fronts/sdl/end_signals.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <initializer_list>

namespace tolvarin {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void NoteEndSignal(int number) {
  if (!caught) caught = number;
}

}  // namespace

void CatchEndSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  // Restartable system calls resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

int EndSignalCaught() {
  return caught;
}

void ThrowIfEndSignal() {
  if (const int number = caught) throw EndSignal{number};
}

const char* EndSignalName(int number) {
  switch (number) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

}  // namespace tolvarin
