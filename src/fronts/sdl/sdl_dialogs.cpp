#include "fronts/sdl/sdl_dialogs.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <ctime>

#include "fronts/gtk/gtk_boxes.h"
#include "fronts/gtk/sdl_owner.h"
#include "fronts/sdl/end_signals.h"
#include "fronts/sdl/problem_log.h"
#include "state/latin1.h"

namespace tolvarin {
namespace {

Uint32 IconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation:
      return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::Error:
      return SDL_MESSAGEBOX_ERROR;
    default:
      return SDL_MESSAGEBOX_INFORMATION;
  }
}

}  // namespace

MessageResult SdlDialogs::messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                                     MessageIcon icon) {
  // GTK's box stays over the game's window and shows the icon asked for.
  if (GtkServesSdl()) {
    const MessageResult result = GtkMessageBox(text, title, buttons, icon, BoxOwnerOf(video_.shownWindow()));
    // A box closed by a signal has no answer for the game.
    ThrowIfEndSignal();
    events_.forgetPadPresses();  // the presses that answered the box are not the game's
    return result;
  }
  const std::string message = Latin1ToUtf8(text);
  const std::string caption = Latin1ToUtf8(title);
  const SDL_MessageBoxButtonData okButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"}};
  const SDL_MessageBoxButtonData yesNoButtons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
                                                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"}};
  const bool yesNo = buttons == MessageButtons::YesNo;
  SDL_MessageBoxData data{};
  data.flags = IconFlag(icon) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.window = video_.shownWindow();
  data.title = caption.c_str();
  data.message = message.c_str();
  data.numbuttons = yesNo ? 2 : 1;
  data.buttons = yesNo ? yesNoButtons : okButtons;
  // The player needs the pointer to answer, also over the full-screen game.
  const int cursor = SDL_ShowCursor(SDL_QUERY);
  SDL_ShowCursor(SDL_ENABLE);
  int pressed = -1;
  const bool shown = SDL_ShowMessageBox(&data, &pressed) == 0;
  SDL_ShowCursor(cursor);
  ThrowIfEndSignal();
  if (!yesNo) return MessageResult::Ok;
  // A box that could not be shown, or was closed, answers no.
  return shown && pressed == 1 ? MessageResult::Yes : MessageResult::No;
}

std::string SdlDialogs::inputBox(std::string_view prompt, std::string_view title) {
  // SDL has no input box: without GTK there is no answer.
  if (!GtkServesSdl()) return {};
  std::string answer = GtkInputBox(prompt, title, BoxOwnerOf(video_.shownWindow()));
  ThrowIfEndSignal();
  events_.forgetPadPresses();
  return answer;
}

void SdlDialogs::reportProblem(std::string_view message) {
  std::fprintf(stderr, "tolvarin: %.*s\n", static_cast<int>(message.size()), message.data());
  const std::string log = logFile_.empty() ? ProblemLogPath() : logFile_;
  if (!AppendToProblemLog(log, message, std::time(nullptr)))
    std::fprintf(stderr, "tolvarin: %s: cannot write the log\n", log.c_str());
}

void SdlDialogs::gameEnded(int, std::string_view) {
  // The final message box has said everything; nothing is left to show.
}

}  // namespace tolvarin
