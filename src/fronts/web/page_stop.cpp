#include "fronts/web/page_stop.h"

#include <emscripten.h>

#include "fronts/web/web_saves.h"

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

}  // namespace tolvarin
