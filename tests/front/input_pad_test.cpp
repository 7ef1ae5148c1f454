// A controller and rebound keys reach the key poll through the window's
// input side exactly as the arrow keys do: the same steps at the same polls.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fronts/input/settings.h"
#include "fronts/sdl/sdl_front.h"
#include "fronts/sdl_common/sdl_keys.h"
#include "game/game.h"
#include "shell/game_loop.h"
#include "shell/key_input.h"
#include "state/tile_grid.h"

namespace tolvarin {
namespace {

// Runs a real SdlFront and Game on SDL's dummy video driver, with the held keys and the controller
// replaced by the members keys and pad. Held input is tested by changing those members, typed
// input by pushing SDL events and draining the front.
class PadPollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the front opens, because SDL chooses its video driver when it starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    front = SdlFront::Open(options, error);
    ASSERT_TRUE(front) << error;
    ASSERT_TRUE(front->video().openDisplay());
    // Both sources read the members at the moment they are asked, so a test changes what is held
    // just by assigning to keys or pad.
    front->input().setInputSources([this](int key) { return keys.count(key) > 0; }, [this] { return pad; });
    game = std::make_unique<Game>(front->ports());
    // Open floor everywhere, the player in the middle of map 0.
    unsigned char floor[kCols];
    std::fill(std::begin(floor), std::end(floor), '0');
    for (int y = 0; y < kRows; ++y) game->Tiles.setChars(0, y, 0, floor, kCols);
    game->Player = {60, 45};
    game->ViewX = 41;
    game->ViewY = 31;
    // Moved off the map, so that no ride or hazard can meet the player and disturb the steps.
    game->RideA = game->RideB = {-1, -1};
    for (TilePos& h : game->Hazards) h = {-1, -1};
    game->Loaded = true;
    game->Running = true;
    // SetUpDisplay is not called here, so the surfaces get their sizes by hand: the 640 x 480
    // screen, and a canvas with a 16 pixel margin on each side.
    game->Canvas = Surface(672, 512);
    game->Primary = Surface(640, 480);
  }
  void TearDown() override {
    // The game goes first, as it was built on the front's ports. Resetting the front here also
    // means it is gone while keys and pad, which its input sources read, still exist.
    game.reset();
    front.reset();
  }

  // The steps of a run of polls, one letter per poll ("-" for none); hold
  // gives what is held at each poll.
  std::string Steps(int polls, const std::function<void(int)>& hold) {
    std::string steps;
    for (int i = 0; i < polls; ++i) {
      // What was held is forgotten before each poll, so hold states the whole input every time.
      // The game's own memory of the held key is kept, which is what makes the repeat pattern
      // visible.
      keys.clear();
      pad = {};
      hold(i);
      const TilePos before = game->Player;
      // The keys are live only for the length of this one poll.
      game->KeysLive = true;
      game->StepSpeed = 4;
      RunFrames(*game, KeyDownicEvent(*game));
      game->KeysLive = false;
      // The step is read from the change in the player's position, so the letters show what the
      // game did, whichever device asked for it.
      steps += game->Player.X < before.X   ? "L"
               : game->Player.Y < before.Y ? "U"
               : game->Player.X > before.X ? "R"
               : game->Player.Y > before.Y ? "D"
                                           : "-";
    }
    return steps;
  }

  std::vector<WindowEvent> drain() {
    // Asking until nothing comes also makes the front work through the waiting SDL events, so
    // tests call this to deliver them, or to discard what came earlier.
    std::vector<WindowEvent> got;
    while (auto ev = front->input().nextWindowEvent()) got.push_back(*ev);
    return got;
  }
  static Uint32 WindowId() {
    // Tries the low ids until SDL knows one; 0 means no window was found among them.
    for (Uint32 id = 1; id < 16; ++id)
      if (SDL_GetWindowFromID(id)) return id;
    return 0;
  }
  // Imitates SDL's own order for a typed character: the key going down, then the text it produced.
  static void PushKeyAndText(SDL_Keycode key, const char* text) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.windowID = WindowId();
    down.key.keysym.sym = key;
    SDL_PushEvent(&down);
    if (!*text) return;  // a key that types nothing
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = WindowId();
    // The event is zeroed and the copy stops one byte short, so the text always ends in a zero.
    std::strncpy(typed.text.text, text, sizeof typed.text.text - 1);
    SDL_PushEvent(&typed);
  }
  static void PushButton(SDL_GameControllerButton button) {
    SDL_Event ev{};
    ev.type = SDL_CONTROLLERBUTTONDOWN;
    ev.cbutton.button = static_cast<Uint8>(button);
    SDL_PushEvent(&ev);
  }
  static std::vector<int> KeyPresses(const std::vector<WindowEvent>& events) {
    std::vector<int> codes;
    for (const WindowEvent& ev : events)
      if (ev.type == WindowEventType::KeyPress) codes.push_back(ev.code);
    return codes;
  }

  SdlOptions options{true, 7u, 40};
  std::unique_ptr<SdlFront> front;
  std::unique_ptr<Game> game;
  std::set<int> keys;
  PadSnapshot pad;
};

TEST_F(PadPollTest, StickAndDpadStepAsTheArrowKeys) {
  // Held: left for four polls, nothing, up+left for three (only Left acts), down.
  const auto pattern = [](int i) -> std::vector<int> {
    if (i < 4) return {0};
    if (i == 4) return {};
    if (i < 8) return {0, 1};
    return {3};
  };
  const SDL_Keycode arrows[] = {SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN};
  const PadInput sticks[] = {PadInput::StickLeft, PadInput::StickUp, PadInput::StickRight,
                             PadInput::StickDown};
  const PadInput dpad[] = {PadInput::DpadLeft, PadInput::DpadUp, PadInput::DpadRight, PadInput::DpadDown};

  // The numbers in pattern index the arrays above. The result shows the repeat rule: a new key
  // steps at once, the next poll waits, then every poll steps. Left for four polls gives "L-LL";
  // after the empty poll the wait starts anew, "L-L"; changing to Down steps straight away, "D-D".
  const std::string byKeys = Steps(11, [&](int i) {
    for (const int d : pattern(i)) keys.insert(arrows[d]);
  });
  EXPECT_EQ(byKeys, "L-LL-L-LD-D");
  game->Player = {60, 45};
  // The last run ended with Down held; clearing HeldKey and putting the player back gives each
  // device the same start.
  game->HeldKey = 0;
  EXPECT_EQ(Steps(11,
                  [&](int i) {
                    for (const int d : pattern(i)) pad.set(sticks[d]);
                  }),
            byKeys);
  game->Player = {60, 45};
  game->HeldKey = 0;
  EXPECT_EQ(Steps(11,
                  [&](int i) {
                    for (const int d : pattern(i)) pad.set(dpad[d]);
                  }),
            byKeys);
}

TEST_F(PadPollTest, TheStickCountsOnlyBeyondItsDeadZone) {
  PadSnapshot s;
  // Exactly at the limit does not count, in either direction; one unit beyond does. Positive y is
  // down, and the third value is the left trigger, which has the same limit.
  s.addAxes(-kPadDeadZone, kPadDeadZone, 0, 0);
  EXPECT_FALSE(s[PadInput::StickLeft] || s[PadInput::StickDown]);
  s.addAxes(-kPadDeadZone - 1, kPadDeadZone + 1, kPadDeadZone + 1, 0);
  EXPECT_TRUE(s[PadInput::StickLeft] && s[PadInput::StickDown] && s[PadInput::LeftTrigger]);
  // The same snapshot, passed through the front, must answer as the arrow keys.
  pad = s;
  EXPECT_TRUE(front->input().isKeyHeld(KeyCode(VirtualKey::Left)));
  EXPECT_TRUE(front->input().isKeyHeld(KeyCode(VirtualKey::Down)));
  EXPECT_FALSE(front->input().isKeyHeld(KeyCode(VirtualKey::Up)));
}

TEST_F(PadPollTest, FaceButtonsFireAsTheirKeys) {
  const struct {
    PadInput button;
    VirtualKey key;
  } cases[] = {{PadInput::Y, VirtualKey::I},
               {PadInput::X, VirtualKey::J},
               {PadInput::B, VirtualKey::K},
               {PadInput::A, VirtualKey::M}};
  for (const auto& c : cases) {
    pad = {};
    pad.set(c.button);
    for (const VirtualKey letter :
         {VirtualKey::I, VirtualKey::J, VirtualKey::K, VirtualKey::L, VirtualKey::M, VirtualKey::N})
      EXPECT_EQ(front->input().isKeyHeld(KeyCode(letter)), letter == c.key)
          << PadInputName(c.button) << " " << KeyCode(letter);
  }
}

TEST_F(PadPollTest, ButtonsTypeTheCommands) {
  // Discards whatever opening the window left in the queue, so that only the buttons' presses are
  // compared.
  drain();
  PushButton(SDL_CONTROLLER_BUTTON_START);
  PushButton(SDL_CONTROLLER_BUTTON_A);
  PushButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  PushButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  PushButton(SDL_CONTROLLER_BUTTON_BACK);
  PushButton(SDL_CONTROLLER_BUTTON_B);
  PushButton(SDL_CONTROLLER_BUTTON_X);
  // A press types a command letter, separate from the key the button counts as while held: A types
  // Y here, yet is held as M, and B types N, yet is held as K.
  EXPECT_EQ(KeyPresses(drain()), (std::vector<int>{'Q', 'Y', 'O', 'S', 'L', 'N', 'R'}));
}

TEST_F(PadPollTest, WasdFromTheSettingsFileWalks) {
  std::vector<std::string> problems;
  // Both the parser and ReadSettings add to problems, so the one check below covers a bad line as
  // well as a key name SDL does not know.
  const SettingsFile file = SettingsFile::Parse("[keys]\nleft = A\nup = W\nright = D\ndown = S\nsave = F5\n",
                                                "settings.ini", problems);
  front->input().setBindings(
      ReadSettings(
          file, [](std::string_view n) { return KeycodeNamed(n) != SDLK_UNKNOWN; }, problems)
          .bindings);
  ASSERT_TRUE(problems.empty()) << problems.front();
  // S for three polls and then D for three: each new key steps at once, waits one poll and steps
  // again.
  EXPECT_EQ(Steps(6,
                  [&](int i) {
                    keys.insert(i < 3 ? SDLK_s : SDLK_d);
                    keys.insert(SDLK_DOWN);  // the arrows no longer walk
                  }),
            "D-DR-R");
  // S walks without saving; F5 saves; letters without a binding type as before.
  drain();
  PushKeyAndText(SDLK_s, "s");
  PushKeyAndText(SDLK_F5, "");
  PushKeyAndText(SDLK_q, "q");
  // The capital S is the save command from F5. The small s is missing because that key now walks,
  // while q comes through as typed text.
  EXPECT_EQ(KeyPresses(drain()), (std::vector<int>{'S', 'q'}));
}

// A controller plugged in while the game runs, through SDL itself: SDL's
// virtual joystick stands in for the device.
TEST(PadHotPlug, AControllerPluggedInPlaysAndUnpluggedStops) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  std::unique_ptr<SdlFront> front = SdlFront::Open({true, 7u, 40}, error);
  ASSERT_TRUE(front) << error;
  ASSERT_TRUE(front->video().openDisplay());
  while (front->input().nextWindowEvent()) {
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  // Declared as a game controller with the full set of axes and buttons, so the SDL_CONTROLLER_
  // values can serve directly as the numbers of the virtual buttons and axes below.
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The test's own handle, needed to move the virtual device's controls.
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  ASSERT_TRUE(joystick);
  // Nothing is pressed yet, so this is the state that the checks after the arrival are compared
  // with.
  EXPECT_FALSE(front->input().isKeyHeld(KeyCode(VirtualKey::Left)));

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  std::vector<int> presses;
  const auto drain = [&] {
    while (auto ev = front->input().nextWindowEvent())
      if (ev->type == WindowEventType::KeyPress) presses.push_back(ev->code);
  };
  drain();  // the controller arrives
  EXPECT_TRUE(front->input().isKeyHeld(KeyCode(VirtualKey::Left)));
  // No drain stands between these changes and the checks: isKeyHeld has to see the new state of
  // the device by itself.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_FALSE(front->input().isKeyHeld(KeyCode(VirtualKey::Left)));
  EXPECT_TRUE(front->input().isKeyHeld(KeyCode(VirtualKey::Up))) << "the stick up, beyond the dead zone";
  // The stick returns to rest before the button goes down, so that Start is the one control in use
  // at the next drain.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
  drain();
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32000);
  drain();
  // Start typed Q and the left trigger D. The pad's left and the stick's up added nothing, as
  // directions are only held and type no command.
  EXPECT_EQ(presses, (std::vector<int>{'Q', 'D'}));
  EXPECT_TRUE(front->input().padSnapshot()[PadInput::LeftTrigger]);

  // Y is pressed and the trigger still pulled when the device goes, so the last two checks show
  // that neither stays held without it.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
  drain();  // it is gone
  EXPECT_FALSE(front->input().isKeyHeld(KeyCode(VirtualKey::I)));
  EXPECT_FALSE(front->input().padSnapshot()[PadInput::LeftTrigger]);
}

}  // namespace
}  // namespace tolvarin
