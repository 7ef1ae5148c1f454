/*
 * Shows the game's boxes through the browser's own blocking dialogs and passes endings and
 * problems to the page's script. Text goes out converted from Latin-1 to UTF-8; a typed answer
 * comes back as UTF-8 on the heap and is cut down to ASCII.
 */
#include "fronts/web/web_dialogs.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>

#include "state/latin1.h"

namespace tolvarin {
namespace {

// The game's text is Latin-1; the page's is UTF-8.
std::string PageText(std::string_view title, std::string_view text) {
  return Latin1ToUtf8(title) + "\n\n" + Latin1ToUtf8(text);
}

}  // namespace

MessageResult WebDialogs::messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                                     MessageIcon) {
  const std::string shown = PageText(title, text);
  if (buttons == MessageButtons::YesNo) {
    // Dismissing the box counts as No.
    const int yes = EM_ASM_INT({ return window.confirm(UTF8ToString($0)) ? 1 : 0; }, shown.c_str());
    return yes != 0 ? MessageResult::Yes : MessageResult::No;
  }
  EM_ASM({ window.alert(UTF8ToString($0)); }, shown.c_str());
  return MessageResult::Ok;
}

std::string WebDialogs::inputBox(std::string_view prompt, std::string_view title) {
  const std::string shown = PageText(title, prompt);
  // A wasm32 pointer fits the int that EM_ASM_INT returns.
  const int address = EM_ASM_INT(
      {
        const text = window.prompt(UTF8ToString($0), "");
        return text == null ? 0 : stringToNewUTF8(text);
      },
      shown.c_str());
  char* answer = reinterpret_cast<char*>(static_cast<uintptr_t>(address));
  // A cancelled prompt gives address 0 and so an empty string, which a caller cannot tell from an
  // empty answer.
  if (!answer) return {};
  std::string latin1;
  // Bytes from 0x80 up belong to multi-byte characters, so these drop out whole: "né" comes back
  // as "n".
  for (const unsigned char c : std::string_view(answer))
    if (c < 0x80) latin1 += static_cast<char>(c);
  // stringToNewUTF8 allocates with malloc, so the copy is freed here.
  std::free(answer);
  return latin1;
}

void WebDialogs::gameEnded(int, std::string_view message) {
  ended_ = true;
  EM_ASM(
      {
        if (Module.onGameEnded) Module.onGameEnded(UTF8ToString($0));
      },
      Latin1ToUtf8(message).c_str());
}

void WebDialogs::reportProblem(std::string_view message) {
  EM_ASM({ console.error("tolvarin: " + UTF8ToString($0)); }, Latin1ToUtf8(message).c_str());
}

}  // namespace tolvarin
