// The game in a web browser: the core on the page's main loop, which never
// blocks, with the data preloaded into /data.
#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "fronts/web/web_audio.h"
#include "fronts/web/web_clock.h"
#include "fronts/web/web_dialogs.h"
#include "fronts/web/web_input.h"
#include "fronts/web/web_scripted.h"
#include "fronts/web/web_turns.h"
#include "fronts/web/web_video.h"
#include "game/game.h"
#include "platform/ports.h"
#include "shell/game_loop.h"
#include "shell/startup.h"
#include "state/data_error.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

struct WebFront {
  WebVideo video;
  WebAudio audio;
  WebInput input;
  WebDialogs dialogs;
  WebClock clock;
  Game game{Ports{&video, &audio, &input, &dialogs, &clock}};
  std::optional<GameLoop> loop;
  std::optional<WebTurns> turns;
  bool hidden = false;
  int framesReported = 0;
};

// Lives as long as the page: main returns into the browser's own loop.
WebFront* front = nullptr;

void Finish(const char* why) {
  emscripten_cancel_main_loop();
  EM_ASM(
      {
        if (Module.onStopped) Module.onStopped(UTF8ToString($0));
      },
      why);
}

// The page's own counters (the status line, the browser tests' probe).
void ReportFrames() {
  const int frames = front->video.framesPresented();
  if (frames == front->framesReported) return;
  front->framesReported = frames;
  EM_ASM(
      {
        if (Module.onFrames) Module.onFrames($0);
      },
      frames);
}

void Step() {
  // A hidden tab holds the game where it is.
  if (front->hidden) return;
  try {
    const bool goesOn = front->turns->step(emscripten_get_now());
    ReportFrames();
    if (!goesOn) Finish("over");
  } catch (const GameOver&) {
    Finish("game over");
  } catch (const DataError& e) {
    std::fprintf(stderr, "tolvarin: %s\n", e.what());
    Finish("bad data");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvarin: %s\n", e.what());
    Finish("error");
  }
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  front->hidden = event->hidden != 0;
  return EM_FALSE;
}

}  // namespace
}  // namespace tolvarin

int main() {
  using namespace tolvarin;
  // The browser tests drive the page with a headless script instead of the keyboard.
  if (const std::string script = PageScriptFile(); !script.empty()) return StartScriptedGame(script) ? 0 : 1;
  front = new WebFront;
  front->game.paths = {"/data", "/saves"};
  // The page's ?seed=N, or -1 without one.
  const double seed = EM_ASM_DOUBLE({
    const text = new URLSearchParams(location.search).get("seed");
    return text == null || text == "" || isNaN(Number(text)) ? -1 : Math.floor(Number(text));
  });
  if (seed >= 0 && seed <= 4294967295.0) front->clock.setSeed(static_cast<uint32_t>(seed));
  try {
    StartGame(front->game);
  } catch (const DataError& e) {
    std::fprintf(stderr, "tolvarin: %s\n", e.what());
    return 1;
  }
  front->input.start();
  front->loop.emplace(front->game);
  front->turns.emplace(*front->loop, front->dialogs);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  // A fixed rate, not the page's repaint timer: 60 turns a second as on the
  // desktop, also where the browser repaints at another rate.
  emscripten_set_main_loop(Step, 60, 1);
  return 0;
}
