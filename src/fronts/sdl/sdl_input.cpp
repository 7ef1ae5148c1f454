#include "fronts/sdl/sdl_input.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "fronts/sdl/end_signals.h"
#include "fronts/sdl_common/sdl_keys.h"
#include "fronts/sdl_common/text_input.h"
#include "platform/input.h"

namespace tolvarin {
namespace {

// Events the game has not taken yet are kept up to this many; beyond it new
// input is dropped rather than let the queue grow without end.
constexpr std::size_t kMaxQueuedEvents = 256;

bool IsEnter(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

}  // namespace

SdlInput::SdlInput(SdlVideo& video, std::optional<int> turns) : video_(video), turns_(turns) {
  setBindings(Bindings::Defaults());
}

void SdlInput::start() {
  SDL_StartTextInput();
  // Without controller support the keyboard still plays.
  pads_.start();
}

void SdlInput::setBindings(const Bindings& bindings) {
  input_ =
      InputMap::From(bindings, [](std::string_view name) { return static_cast<int>(KeycodeNamed(name)); });
}

void SdlInput::setInputSources(std::function<bool(int key)> keyDown, std::function<PadSnapshot()> pad) {
  keyDownSource_ = std::move(keyDown);
  padSource_ = std::move(pad);
}

PadSnapshot SdlInput::padSnapshot() {
  return padSource_ ? padSource_() : pads_.snapshot();
}

void SdlInput::queue(WindowEvent event) {
  if (!windowEnabled_ && event.type != WindowEventType::Paint && event.type != WindowEventType::Close) return;
  if (events_.size() >= kMaxQueuedEvents) return;
  events_.push_back(event);
}

void SdlInput::queuePress(const InputMap::Press& press) {
  for (const int c : press.chars) queue({WindowEventType::KeyPress, c});
  if (press.screenshot) video_.saveScreenshot();
}

void SdlInput::forgetPadPresses() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
  pads_.forgetPresses();
}

// A press is a key's going down, or a controller's newly holding what the poll reads.
void SdlInput::latchTaps(const SDL_Event& event) {
  if (!taps_.enabled()) return;
  const bool keyWentDown =
      event.type == SDL_KEYDOWN && !event.key.repeat && event.key.windowID == video_.windowId();
  const auto isTheKey = [&](int key) { return keyWentDown && key == event.key.keysym.sym; };
  const auto noKey = [](int) { return false; };
  const PadSnapshot pads = pads_.lastState();
  for (const VirtualKey k : kPolledKeys) {
    const int code = KeyCode(k);
    const bool padHeld = input_.held(code, noKey, pads);
    if ((padHeld && !padHeld_.test(code)) || (keyWentDown && input_.held(code, isTheKey, PadSnapshot{})))
      taps_.pressed(code);
    padHeld_.set(code, padHeld);
  }
}

void SdlInput::handle(const SDL_Event& event) {
  // A controller's buttons type the commands their keys would.
  for (const PadInput pressed : pads_.handle(event)) queuePress(input_.padPressed(pressed));
  latchTaps(event);
  const Uint32 ourWindow = video_.windowId();
  switch (event.type) {
    case SDL_QUIT:
      // The game quits by its own rules (the final box shows); the queue's
      // limit never drops this one.
      if (!quitRequested_) events_.push_back({WindowEventType::Close, 0});
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != ourWindow) break;
      video_.windowChanged(event.window.event);
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) queue({WindowEventType::Paint, 0});
      break;
    case SDL_KEYDOWN:
      if (event.key.windowID != ourWindow) break;
      if (IsEnter(event.key.keysym.sym) && (event.key.keysym.mod & KMOD_ALT)) {
        if (!event.key.repeat) video_.toggleFullScreen();
        dropText_ = false;
        break;
      }
      {
        // Keys typing their own letters come as text; rebound keys send their
        // commands here, and the text they type is dropped.
        InputMap::Press press = input_.keyPressed(event.key.keysym.sym);
        dropText_ = press.dropText;
        if (event.key.repeat) press.screenshot = false;
        queuePress(press);
      }
      // Enter stays a character alone, as the badge command expects.
      if (const int code = VirtualKeyForKeycode(event.key.keysym.sym);
          code != 0 && !IsEnter(event.key.keysym.sym))
        queue({WindowEventType::KeyDown, code});
      break;
    case SDL_TEXTINPUT:
      if (event.text.windowID != ourWindow) break;
      if (dropText_) {
        dropText_ = false;
        break;
      }
      for (const char c : Utf8ToLatin1(event.text.text))
        queue({WindowEventType::KeyPress, static_cast<unsigned char>(c)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.windowID != ourWindow) break;
      if (video_.contains(event.button.x, event.button.y)) queue({WindowEventType::Click, 0});
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The texture's pixels may be gone.
      video_.restoreFrame();
      break;
    default:
      break;
  }
}

void SdlInput::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  video_.expireCaptionNote();
  // The run ends here, wherever the game waits: a signal is no window close,
  // whose quit would show the final box.
  ThrowIfEndSignal();
}

bool SdlInput::isKeyHeld(int keyCode) {
  // Read the keyboard and the controllers as they are now, not as they were at
  // the last pump; the bindings say which keys and buttons count.
  if (!keyDownSource_ || !padSource_) SDL_PumpEvents();
  const PadSnapshot pad = padSource_ ? padSource_() : pads_.lastState();
  if (taps_.tapped(keyCode)) return true;
  return keyDownSource_ ? input_.held(keyCode, keyDownSource_, pad)
                        : input_.held(keyCode, KeyboardHolds, pad);
}

std::optional<WindowEvent> SdlInput::nextWindowEvent() {
  pumpEvents();
  if (events_.empty()) return std::nullopt;
  const WindowEvent event = events_.front();
  events_.pop_front();
  return event;
}

void SdlInput::turnBegins(int turn) {
  if (turns_ && turn > *turns_) throw RunComplete{};
  pumpEvents();
}

void SdlInput::turnEnds(int) {
  pumpEvents();
}

void SdlInput::setWindowEnabled(bool enabled) {
  // What arrived until now arrived under the old state: taken in before the switch.
  pumpEvents();
  windowEnabled_ = enabled;
}

}  // namespace tolvarin
