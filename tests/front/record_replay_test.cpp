// A window session, driven by the desktop's own events on SDL's dummy driver, is
// recorded as it is played; the recording run headless ends in the same state.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/run.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

SDL_Window* GameWindow() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// The player's hands: key taps and typed letters pushed into SDL's queue while
// the game runs on the main thread (SDL_PushEvent may be called from any thread).
class Hands {
 public:
  Hands() : thread_([this] { play(); }) {}
  ~Hands() {
    stop_ = true;
    thread_.join();
  }

 private:
  void key(Uint32 type, SDL_Keycode sym) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.windowID = window_;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = sym;
    ev.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    SDL_PushEvent(&ev);
  }
  void taps(SDL_Keycode sym, int count) {
    for (int i = 0; i < count && !stop_; ++i) {
      key(SDL_KEYDOWN, sym);
      std::this_thread::sleep_for(20ms);  // shorter than a key poll: the latch keeps it
      key(SDL_KEYUP, sym);
      std::this_thread::sleep_for(100ms);
    }
  }
  void type(const char* text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    ev.text.windowID = window_;
    std::strncpy(ev.text.text, text, sizeof ev.text.text - 1);
    SDL_PushEvent(&ev);
  }
  void play() {
    while (!stop_ && !GameWindow()) std::this_thread::sleep_for(5ms);
    if (stop_) return;
    window_ = SDL_GetWindowID(GameWindow());
    std::this_thread::sleep_for(1200ms);  // the first banner holds the game
    taps(SDLK_RIGHT, 10);
    type("s");  // a continue point: its banner holds the game a second
    std::this_thread::sleep_for(1200ms);
    taps(SDLK_DOWN, 6);
    type("d");
  }

  std::atomic<bool> stop_ = false;
  Uint32 window_ = 0;
  std::thread thread_;
};

// Sets a variable for the test's life, and puts back what it was.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RecordReplay, AWindowSessionPlaysAgainHeadlessToTheSameEnd) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir = fs::temp_directory_path() / ("tolvarin_record_" + std::to_string(::getpid()));
  fs::create_directories(dir / "config/tolvarin");
  // Quick taps on: keys pushed as events never reach SDL's keyboard state, the
  // latch counts their presses.
  std::ofstream(dir / "config/tolvarin/settings.ini") << "[keys]\nlatch_taps = yes\n";
  const ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
  const ScopedEnv state("XDG_STATE_HOME", (dir / "state").string());
  const std::string data = TOLVARIN_BUILD_DATA_DIR;
  const std::string recording = (dir / "session.txt").string();
  const std::string windowEnd = (dir / "window.json").string();
  const std::string headlessEnd = (dir / "headless.json").string();

  std::ostringstream out, err;
  {
    Hands hands;
    ASSERT_EQ(RunTolvarin({"--data", data, "--windowed", "--no-save", "--no-music", "--turns", "330",
                           "--record", recording, "--dump", windowEnd},
                          out, err),
              0)
        << err.str();
  }
  const std::string script = ReadText(recording);
  EXPECT_EQ(script.rfind("# tolvarin recording\n# seed ", 0), 0u) << script;
  EXPECT_NE(script.find(" hold Right\n"), std::string::npos) << script;
  EXPECT_NE(script.find(" char s\n"), std::string::npos) << script;

  // The seed, the save choice and the music come from the recording's header.
  ASSERT_EQ(
      RunTolvarin({"--headless", "--data", data, "--script", recording, "--dump", headlessEnd}, out, err), 0)
      << err.str();
  const nlohmann::json window = nlohmann::json::parse(ReadText(windowEnd));
  const nlohmann::json headless = nlohmann::json::parse(ReadText(headlessEnd));
  EXPECT_EQ(window["Turn"], 330);
  EXPECT_NE(window["Checkpoint"], nlohmann::json::array({10, 80, 0}))
      << "the continue point moved with the player";
  for (const auto& [name, value] : window.items()) EXPECT_EQ(headless[name], value) << name << "\n" << script;
  fs::remove_all(dir);
}

TEST(RecordReplay, AReplayInTheWindowEndsWhereTheHeadlessRunDoes) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir = fs::temp_directory_path() / ("tolvarin_replay_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
  const ScopedEnv state("XDG_STATE_HOME", (dir / "state").string());
  const std::string recording = (dir / "session.txt").string();
  std::ofstream(recording) << "# tolvarin recording\n# seed 99\n# save-name\n# music off\n"
                              "12 hold Right\n40 release Right\n41 char s\n70 hold Up\n90 release Up\n"
                              "# the session ended after turn 150\n150 release Left\n";
  const std::string data = TOLVARIN_BUILD_DATA_DIR;
  const std::string windowEnd = (dir / "window.json").string();
  const std::string headlessEnd = (dir / "headless.json").string();
  std::ostringstream out, err;
  {
    // The player's keys do nothing in a replay.
    Hands hands;
    ASSERT_EQ(
        RunTolvarin({"--data", data, "--windowed", "--replay", recording, "--dump", windowEnd}, out, err), 0)
        << err.str();
  }
  ASSERT_EQ(
      RunTolvarin({"--headless", "--data", data, "--script", recording, "--dump", headlessEnd}, out, err), 0)
      << err.str();
  const nlohmann::json window = nlohmann::json::parse(ReadText(windowEnd));
  const nlohmann::json headless = nlohmann::json::parse(ReadText(headlessEnd));
  EXPECT_EQ(window["Turn"], 150);
  EXPECT_NE(window["Player"], nlohmann::json::array({10, 80}));
  for (const auto& [name, value] : window.items()) EXPECT_EQ(headless[name], value) << name;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tolvarin
