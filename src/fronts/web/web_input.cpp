#include "fronts/web/web_input.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "fronts/input/pad_input.h"
#include "fronts/sdl_common/sdl_keys.h"
#include "fronts/sdl_common/text_input.h"

namespace tolvarin {
namespace {

// Events the game has not taken yet are kept up to this many; beyond it new
// input is dropped rather than let the queue grow without end.
constexpr std::size_t kMaxQueuedEvents = 256;

bool IsEnter(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

}  // namespace

WebInput::WebInput() {
  setBindings(Bindings::Defaults());
}

void WebInput::listenToCanvas() {
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
}

void WebInput::start() {
  SDL_StartTextInput();
  // Without controller support the keyboard still plays.
  pads_.start();
}

void WebInput::forgetPresses() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  SDL_FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
  SDL_ResetKeyboard();
  pads_.forgetPresses();
  // A close still goes through.
  std::erase_if(events_, [](const WindowEvent& e) { return e.type != WindowEventType::Close; });
  dropText_ = false;
}

void WebInput::setBindings(const Bindings& bindings) {
  input_ =
      InputMap::From(bindings, [](std::string_view name) { return static_cast<int>(KeycodeNamed(name)); });
}

void WebInput::queue(WindowEvent event) {
  if (!windowEnabled_ && event.type != WindowEventType::Paint && event.type != WindowEventType::Close) return;
  if (events_.size() >= kMaxQueuedEvents) return;
  events_.push_back(event);
}

void WebInput::queuePress(const InputMap::Press& press) {
  for (const int c : press.chars) queue({WindowEventType::KeyPress, c});
}

void WebInput::handle(const SDL_Event& event) {
  // A controller's buttons type the commands their keys would.
  for (const PadInput pressed : pads_.handle(event)) queuePress(input_.padPressed(pressed));
  switch (event.type) {
    case SDL_QUIT:
      // The queue's limit never drops a close.
      if (!closeQueued_) events_.push_back({WindowEventType::Close, 0});
      closeQueued_ = true;
      break;
    case SDL_KEYDOWN: {
      // Keys typing their own letters come as text; rebound keys send their
      // commands here, and the text they type is dropped.
      const InputMap::Press press = input_.keyPressed(event.key.keysym.sym);
      dropText_ = press.dropText;
      queuePress(press);
      // Enter stays a character alone, as the badge command expects.
      if (const int code = VirtualKeyForKeycode(event.key.keysym.sym);
          code != 0 && !IsEnter(event.key.keysym.sym))
        queue({WindowEventType::KeyDown, code});
      break;
    }
    case SDL_TEXTINPUT:
      if (dropText_) {
        dropText_ = false;
        break;
      }
      for (const char c : Utf8ToLatin1(event.text.text))
        queue({WindowEventType::KeyPress, static_cast<unsigned char>(c)});
      break;
    case SDL_MOUSEBUTTONUP:
      queue({WindowEventType::Click, 0});
      break;
    default:
      break;
  }
}

void WebInput::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

bool WebInput::isKeyHeld(int keyCode) {
  return input_.held(keyCode, KeyboardHolds, pads_.lastState());
}

std::optional<WindowEvent> WebInput::nextWindowEvent() {
  pumpEvents();
  if (events_.empty()) return std::nullopt;
  const WindowEvent event = events_.front();
  events_.pop_front();
  return event;
}

void WebInput::turnBegins(int) {
  pumpEvents();
}

void WebInput::turnEnds(int) {
  pumpEvents();
}

void WebInput::setWindowEnabled(bool enabled) {
  // What arrived until now arrived under the old state: taken in before the switch.
  pumpEvents();
  windowEnabled_ = enabled;
}

}  // namespace tolvarin
