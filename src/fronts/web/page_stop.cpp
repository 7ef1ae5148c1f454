/*
 * Runs the page's game a frame at a time and turns either way it can end, a false return or an
 * exception, into one shutdown that gives the page a reason string.
 */
#include "fronts/web/page_stop.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "fronts/web/web_saves.h"
#include "platform/input.h"
#include "state/data_error.h"
#include "state/game_over.h"

namespace tolvarin {

void StopOnPage(const char* why) {
  emscripten_cancel_main_loop();
  WebSaves::keep();
  EM_ASM(
      {
        if (Module.onStopped) Module.onStopped(UTF8ToString($0));
      },
      why);
}

void StepOnPage(const std::function<bool()>& step) {
  // The first matching handler wins, so std::exception stays last: placed earlier, it would take
  // any type derived from it.
  try {
    if (!step()) StopOnPage("over");
  } catch (const RunComplete&) {
    StopOnPage("script done");
  } catch (const GameOver&) {
    StopOnPage("game over");
  } catch (const DataError& e) {
    std::fprintf(stderr, "tolvarin: %s\n", e.what());
    StopOnPage("bad data");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvarin: %s\n", e.what());
    StopOnPage("error");
  }
}

}  // namespace tolvarin
