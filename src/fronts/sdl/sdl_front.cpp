#include "fronts/sdl/sdl_front.h"

#include <SDL2/SDL.h>

#include <string_view>

namespace tolvarin {

SdlFront::VideoSubsystem::~VideoSubsystem() {
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlFront::SdlFront(const SdlOptions& options)
    : video_(options),
      input_(video_, options.turns),
      dialogs_(video_, input_, options.logFile),
      clock_(options.seed, input_) {
  video_.setEventPump(input_);
  // A player who started the game from the desktop reads the log, not standard error.
  audio_.setProblemReporter([this](std::string_view message) { dialogs_.reportProblem(message); });
}

std::unique_ptr<SdlFront> SdlFront::Open(const SdlOptions& options, std::string& error) {
  std::unique_ptr<SdlFront> front(new SdlFront(options));
  if (!front->open(error)) return nullptr;
  return front;
}

bool SdlFront::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  subsystem_.started = true;
  // Without a desktop SDL falls back to drivers that show nothing; a player would
  // face a game running where nobody can see it. Only a driver asked for by name
  // (tests) may be one of those.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    error = "no X11 or Wayland display is available";
    return false;
  }
  if (!video_.create(error)) return false;
  if (!video_.sizeNote().empty()) dialogs_.reportProblem(video_.sizeNote());
  input_.start();
  return true;
}

}  // namespace tolvarin
