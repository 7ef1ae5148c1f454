// The real window front on SDL's dummy video driver: it opens, shows frames
// scaled and centred, turns SDL's events into the game's, and paces turns.
#include "fronts/sdl/sdl_front.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "fronts/headless/headless_input.h"
#include "fronts/sdl/window_scaler.h"

namespace tolvarin {
namespace {

// Each test gets a real front of its own, opened in SetUp and closed in TearDown. Input goes in as
// made-up SDL events through the push helpers and comes out through drain() as the game's window
// events, while pictures go in through present() and are read back with readScreen(). SDL's queue
// keeps the order of the pushes, so the tests can compare whole sequences. Most begin by draining,
// so that whatever opening the window queued is not counted as theirs.
class SdlFrontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never the player's display: SDL would try Wayland and X11 first.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    front = SdlFront::Open(options, error);
    // A fatal failure here makes gtest skip the test body, so the tests use front without checking
    // it again.
    ASSERT_TRUE(front) << error;
    ASSERT_TRUE(front->video().openDisplay());
  }
  void TearDown() override { front.reset(); }

  // Reading is also what makes the front act on waiting SDL events: Alt+Enter, for one, has
  // switched the screen by the time this returns.
  std::vector<WindowEvent> drain() {
    std::vector<WindowEvent> got;
    while (auto ev = front->input().nextWindowEvent()) got.push_back(*ev);
    return got;
  }
  void drainQuietly() { drain(); }

  static void pushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    // The event names a window as a real one would: the one with keyboard focus, or the game
    // window when none has it.
    ev.key.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : AnyWindow());
    ev.key.keysym.sym = key;
    ev.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    ev.key.keysym.mod = mod;
    SDL_PushEvent(&ev);
  }
  static void pushText(const char* utf8) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    ev.text.windowID = SDL_GetWindowID(AnyWindow());
    // SDL's text field is a fixed 32 bytes with its terminator, so a longer string would be cut.
    // The longest one pushed here is six bytes.
    std::strncpy(ev.text.text, utf8, sizeof ev.text.text - 1);
    SDL_PushEvent(&ev);
  }
  static void pushWindowEvent(Uint8 what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.windowID = SDL_GetWindowID(AnyWindow());
    ev.window.event = what;
    SDL_PushEvent(&ev);
  }
  // Only the button's release is pushed, and the front reports a Click from that alone. The
  // position is in window coordinates.
  static void pushClick(int x, int y) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONUP;
    ev.button.windowID = SDL_GetWindowID(AnyWindow());
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = x;
    ev.button.y = y;
    SDL_PushEvent(&ev);
  }
  // The game window is the only one there is; its id is 1 on a fresh video start.
  static SDL_Window* AnyWindow() {
    for (Uint32 id = 1; id < 16; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }

  // Two flat halves that meet between columns 319 and 320, so a shifted or wrongly scaled frame
  // shows at the seam as well as at the corners.
  static Surface Pattern() {
    Surface frame(640, 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) frame.at(x, y) = x < 320 ? 0x00FF8040u : 0x0000C0FFu;
    return frame;
  }
  static GammaRamp Identity() {
    GammaRamp ramp;
    // Ramp entries are 16 bits wide with the level in the high byte: level 0x80 becomes 0x8000,
    // and 255 becomes 0xFF00.
    for (int i = 0; i < 256; ++i) ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<uint16_t>(i << 8);
    return ramp;
  }

  // The 40 is the turn limit that the pacing test runs into. The other tests stay below it.
  SdlOptions options{true, 7u, 40};
  std::unique_ptr<SdlFront> front;
};

TEST_F(SdlFrontTest, FrameIsScaledCentredOnBlackWithTheRampApplied) {
  drainQuietly();
  GammaRamp noRed = Identity();
  // Without red the left half turns from 0x00FF8040 to 0x00008040, which proves the ramp was used.
  // The right half has no red to lose and must stay as it is.
  for (uint16_t& r : noRed.red) r = 0;
  front->video().present(Pattern(), noRed);
  Surface screen;
  ASSERT_TRUE(front->video().readScreen(screen));
  const FrameRect fit = FitFrame(screen.width, screen.height);
  // At factor 0 the frame is shrunk and the corner and seam positions below would no longer hold.
  ASSERT_GE(fit.factor, 1);
  EXPECT_EQ(screen.at(fit.x, fit.y), 0x00008040u);
  EXPECT_EQ(screen.at(fit.x + fit.w - 1, fit.y + fit.h - 1), 0x0000C0FFu);
  // Source column 319 ends just before 320 * factor. At factor 2 the last left pixel is 639 and
  // the first right one 640, counted from fit.x.
  EXPECT_EQ(screen.at(fit.x + 320 * fit.factor - 1, fit.y), 0x00008040u);
  EXPECT_EQ(screen.at(fit.x + 320 * fit.factor, fit.y), 0x0000C0FFu);

  // Full screen on the dummy's 1024 x 768 desktop: factor 1, black around it.
  front->video().toggleFullScreen();
  drainQuietly();
  ASSERT_TRUE(front->video().fullScreen());
  // Nothing is presented after the switch, so the front has to show the last frame again at the
  // new size by itself.
  ASSERT_TRUE(front->video().readScreen(screen));
  ASSERT_EQ(screen.width, 1024);
  ASSERT_EQ(screen.height, 768);
  // The margins are (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144, so the frame covers columns
  // 192 to 831 and rows 144 to 623. The checks sit on both sides of those edges.
  EXPECT_EQ(screen.at(191, 144), 0u);
  EXPECT_EQ(screen.at(192, 143), 0u);
  EXPECT_EQ(screen.at(192, 144), 0x00008040u);
  EXPECT_EQ(screen.at(831, 623), 0x0000C0FFu);
  EXPECT_EQ(screen.at(832, 623), 0u);
}

TEST_F(SdlFrontTest, SdlEventsBecomeTheGamesWindowEvents) {
  drainQuietly();
  pushText("q\xC3\xB8\xE2\x82\xAC");  // q, ø, and € which Latin-1 lacks
  pushKey(SDLK_RETURN);
  pushKey(SDLK_KP_ENTER);
  pushKey(SDLK_LEFT);
  pushKey(SDLK_F1);  // no code: nothing
  pushClick(10, 10);
  pushClick(-5, 10);  // outside the window
  pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  const std::vector<WindowEvent> got = drain();
  // Eight pushes give seven events: the text yields two, while F1 and the click outside yield
  // none. Enter arrives as character 13, but an arrow as a KeyDown with its key code.
  const std::vector<std::pair<WindowEventType, int>> expected = {
      {WindowEventType::KeyPress, 'q'},
      {WindowEventType::KeyPress, 0xF8},
      {WindowEventType::KeyPress, 13},
      {WindowEventType::KeyPress, 13},
      {WindowEventType::KeyDown, KeyCode(VirtualKey::Left)},
      {WindowEventType::Click, 0},
      {WindowEventType::Paint, 0}};
  // This must be fatal, because the loop indexes expected by the size of got.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].type, expected[i].first) << i;
    EXPECT_EQ(got[i].code, expected[i].second) << i;
  }
}

// SDL's keyboard state never sees a pushed event: only a latched tap holds the key.
TEST_F(SdlFrontTest, AQuickTapIsKeptForTheNextPollOnlyWhenLatched) {
  const int right = KeyCode(VirtualKey::Right);
  for (const bool latch : {false, true}) {
    SCOPED_TRACE(latch ? "latched" : "as the game always had it");
    front->input().setLatchTaps(latch);
    front->input().keyPollBegins();
    pushKey(SDLK_RIGHT);
    // The front has to see the tap between two polls. The next keyPollBegins() hands it over, and
    // the one after that drops it.
    drainQuietly();
    front->input().keyPollBegins();
    EXPECT_EQ(front->input().isKeyHeld(right), latch);
    EXPECT_FALSE(front->input().isKeyHeld(KeyCode(VirtualKey::Left)));
    front->input().keyPollBegins();
    EXPECT_FALSE(front->input().isKeyHeld(right)) << "a tap counts at one poll only";
  }
}

TEST_F(SdlFrontTest, AltEnterTogglesAndIsNotPassedOn) {
  drainQuietly();
  ASSERT_FALSE(front->video().fullScreen());
  pushKey(SDLK_RETURN, KMOD_LALT);
  // Only a KeyPress would be the Enter leaking through. Other events, such as a repaint after the
  // switch, are allowed.
  for (const WindowEvent& ev : drain()) EXPECT_NE(ev.type, WindowEventType::KeyPress);
  EXPECT_TRUE(front->video().fullScreen());
  pushKey(SDLK_RETURN, KMOD_RALT);
  drainQuietly();
  EXPECT_FALSE(front->video().fullScreen());
}

TEST_F(SdlFrontTest, ADisabledWindowDropsWhatIsTypedOrClicked) {
  // What came before the window was disabled is kept; keys, text and clicks that
  // arrive while it is disabled are gone; a repaint and the close box still count.
  drainQuietly();
  pushText("a");
  // Nothing is drained between the pushes, so each setWindowEnabled() call has to separate what
  // was already waiting from what comes later.
  front->input().setWindowEnabled(false);
  pushText("b");
  pushKey(SDLK_LEFT);
  pushClick(10, 10);
  pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  front->input().setWindowEnabled(true);
  pushText("c");
  // Events without a character get negative numbers, which no character code can equal, so one
  // list checks both kinds and their order.
  std::vector<int> codes;
  for (const WindowEvent& ev : drain())
    codes.push_back(ev.type == WindowEventType::Paint   ? -1
                    : ev.type == WindowEventType::Click ? -2
                    : ev.type == WindowEventType::Close ? -3
                                                        : ev.code);
  EXPECT_EQ(codes, (std::vector<int>{'a', -1, -3, 'c'}));
}

TEST_F(SdlFrontTest, SleepKeepsEventsForTheGame) {
  drainQuietly();
  pushText("s");
  front->clock().sleepMs(60);
  pushText("t");
  const std::vector<WindowEvent> got = drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].code, 's');
  EXPECT_EQ(got[1].code, 't');
}

TEST_F(SdlFrontTest, ExclusiveModeIsLostOnlyByTheFullScreenWindow) {
  drainQuietly();
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(front->video().exclusiveModeActive());  // a window never loses it
  // Focus is given back first, so that the full-screen part starts from a focused window.
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  front->video().toggleFullScreen();
  drainQuietly();
  EXPECT_TRUE(front->video().exclusiveModeActive());
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // No drain comes before this, so the query itself must take account of the event just pushed.
  EXPECT_FALSE(front->video().exclusiveModeActive());
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(front->video().exclusiveModeActive());
  // Focus is back by now, so it is the minimising alone that loses the mode.
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(front->video().exclusiveModeActive());
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(front->video().exclusiveModeActive());
}

TEST_F(SdlFrontTest, ClosingTheWindowQueuesOneCloseEvenWhenTheQueueIsFull) {
  drainQuietly();
  for (int i = 0; i < 300; ++i) pushText("a");  // more than the queue keeps
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  SDL_PushEvent(&quit);
  front->input().turnBegins(1);  // the close box alone ends nothing: the game quits by its own rules
  // How many letters survive is left open. What counts is that the close is still there, once, and
  // after them.
  const std::vector<WindowEvent> got = drain();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().type, WindowEventType::Close);
  EXPECT_EQ(std::count_if(got.begin(), got.end(),
                          [](const WindowEvent& e) { return e.type == WindowEventType::Close; }),
            1);
}

TEST_F(SdlFrontTest, TurnsRunSixtyToTheSecondAsleepAndStopAtTheLimit) {
  const Surface frame = Pattern();
  const GammaRamp ramp = Identity();
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  int turn = 1;
  try {
    // The loop has no end of its own: RunComplete is the only way out, and turn then holds the
    // number of the turn that was refused, 41 after 40 full ones.
    for (;; ++turn) {
      front->input().turnBegins(turn);
      front->video().present(frame, ramp);
      front->clock().paceFrame();
      front->input().nextWindowEvent();
      front->input().turnEnds(turn);
      front->clock().paceTurn();
    }
  } catch (const RunComplete&) {
  }
  EXPECT_EQ(turn, 41);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  // 40 turns: the first starts the schedule, 39 periods follow.
  EXPECT_GT(wall, 39 / 60.0 - 0.01);
  // The schedule needs about 0.65 s, and the rest is slack for a busy machine.
  EXPECT_LT(wall, 1.5);
  // Paced by sleeping, not by spinning.
  EXPECT_LT(cpu, wall * 0.5);
}

}  // namespace
}  // namespace tolvarin
