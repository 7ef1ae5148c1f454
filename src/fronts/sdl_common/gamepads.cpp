/*
 * Merges all open controllers into one PadSnapshot, so callers see a single pad however many are
 * plugged in. Button presses come straight from SDL's events, while triggers and stick directions
 * are compared with axes_, the state kept from earlier, to find the moment one goes down.
 * Controllers are opened by the scan in start, by an added event or by the next snapshot, and
 * their handles stay in open_ until they detach or the object dies. Until start succeeds, handle
 * and snapshot return nothing.
 */
#include "fronts/sdl_common/gamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace tolvarin {
namespace {

PadSnapshot Read(SDL_GameController* c) {
  PadSnapshot s;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b))) s.set(PadInputOfButton(b));
  s.addAxes(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
            SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY),
            SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT),
            SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  return s;
}

// An input counts as held while at least one controller holds it.
void Merge(PadSnapshot& into, const PadSnapshot& from) {
  for (int i = 0; i < kPadInputCount; ++i) into.held[i] = into.held[i] || from.held[i];
}

}  // namespace

PadInput PadInputOfButton(int sdlButton) {
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(sdlButton));
  if (const auto input = name ? PadInputNamed(name) : std::nullopt) return *input;
  return PadInput::Guide;  // SDL knows no button we do not
}

Gamepads::~Gamepads() {
  // The handles must be closed while the subsystem behind them is still running.
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start() {
  if (started_) return true;
  // SDL drops a controller's input while none of its windows has the focus:
  // the setup dialog and the boxes are GTK's, and they need it then.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (started_) scan();
  return started_;
}

void Gamepads::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // Device indices shift as controllers come and go, but the instance id stays with a connected
  // device, so an added event followed by a scan does not list it twice.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* c : open_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) open_.push_back(c);
}

void Gamepads::closeDetached() {
  open_.erase(std::remove_if(open_.begin(), open_.end(),
                             [](SDL_GameController* c) {
                               if (SDL_GameControllerGetAttached(c)) return false;
                               SDL_GameControllerClose(c);
                               return true;
                             }),
              open_.end());
}

void Gamepads::scan() {
  closeDetached();
  for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) open(i);
}

std::vector<PadInput> Gamepads::handle(const SDL_Event& event) {
  if (!started_) return {};
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      return {};
    case SDL_CONTROLLERDEVICEREMOVED:
      closeDetached();
      // Without this, a trigger held on the removed pad would hide the next press of it on
      // another.
      axes_ = lastState();
      return {};
    case SDL_CONTROLLERBUTTONDOWN:
      return {PadInputOfButton(event.cbutton.button)};
    case SDL_CONTROLLERAXISMOTION: {
      // A trigger or a stick direction is pressed when it crosses its dead zone.
      const PadSnapshot now = lastState();
      // With the left trigger already in axes_ and the stick now pushed up too, only StickUp is
      // returned.
      std::vector<PadInput> pressed;
      for (const PadInput p : {PadInput::LeftTrigger, PadInput::RightTrigger, PadInput::StickLeft,
                               PadInput::StickUp, PadInput::StickRight, PadInput::StickDown})
        if (now[p] && !axes_[p]) pressed.push_back(p);
      axes_ = now;
      return pressed;
    }
    default:
      return {};
  }
}

PadSnapshot Gamepads::lastState() const {
  PadSnapshot all;
  for (SDL_GameController* c : open_) Merge(all, Read(c));
  return all;
}

PadSnapshot Gamepads::snapshot() {
  if (!started_) return {};
  // This refreshes the state without waiting for events; axes_ stays as it was, so the next axis
  // event still reports the press.
  SDL_GameControllerUpdate();
  scan();
  return lastState();
}

}  // namespace tolvarin
