// The game in a web browser: the start page, then the core on the page's main
// loop, which never blocks, with the data preloaded into /data and the saves
// kept in the browser's storage.
#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "fronts/sdl_common/text_input.h"
#include "fronts/web/page_stop.h"
#include "fronts/web/web_audio.h"
#include "fronts/web/web_clock.h"
#include "fronts/web/web_dialogs.h"
#include "fronts/web/web_input.h"
#include "fronts/web/web_save_check.h"
#include "fronts/web/web_saves.h"
#include "fronts/web/web_scripted.h"
#include "fronts/web/web_start_page.h"
#include "fronts/web/web_turns.h"
#include "fronts/web/web_video.h"
#include "game/game.h"
#include "platform/ports.h"
#include "rules/world/save_file.h"
#include "rules/world/save_name.h"
#include "shell/game_loop.h"
#include "shell/startup.h"
#include "state/data_error.h"
#include "state/latin1.h"

namespace tolvarin {
namespace {

struct WebFront {
  WebVideo video;
  WebAudio audio;
  WebInput input;
  WebDialogs dialogs;
  WebClock clock;
  WebSaves saves;
  Game game{Ports{&video, &audio, &input, &dialogs, &clock}};
  SetupChoice choice;
  std::optional<WebStartPage> startPage;
  std::optional<GameLoop> loop;
  std::optional<WebTurns> turns;
  bool hidden = false;
  int framesReported = 0;
};

// Lives as long as the page: main returns into the browser's own loop.
WebFront* front = nullptr;

// The page's own counters (the status line, the browser tests' probe).
void ReportFrames() {
  const int frames = front->video.framesPresented();
  if (frames == front->framesReported) return;
  front->framesReported = frames;
  EM_ASM(
      {
        if (Module.onFrames) Module.onFrames($0);
      },
      frames);
}

void Step() {
  // A hidden tab holds the game where it is.
  if (front->hidden) return;
  StepOnPage([] {
    const bool goesOn = front->turns->step(emscripten_get_now());
    ReportFrames();
    front->saves.keepIfChanged();
    return goesOn;
  });
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  front->hidden = event->hidden != 0;
  // The sound holds with the game: SDL's audio context stops where it is.
  EM_ASM(
      {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (context) $0 ? context.suspend() : context.resume();
      },
      front->hidden ? 1 : 0);
  return EM_FALSE;
}

void AskInGame(const MessageRequest& box) {
  EM_ASM({ Module.page.askInGame(UTF8ToString($0), UTF8ToString($1), $2, $3); },
         Latin1ToUtf8(box.text).c_str(), Latin1ToUtf8(box.title).c_str(),
         box.buttons == MessageButtons::YesNo ? 1 : 0, static_cast<int>(box.icon));
}

// The start page has decided: the game starts as the desktop's does after its dialog.
void StartPlaying() {
  Game& game = front->game;
  game.SaveName = front->choice.SaveName;
  game.MusicOff = front->choice.MusicOff;
  game.Ground.look = EM_ASM_INT({ return Module.page.shapedLook(); }) ? Look::Shaped : Look::Classic;
  try {
    StartGame(game);
  } catch (const DataError& e) {
    // A save that cannot be read: said with its file and line, and nothing is changed.
    EM_ASM({ Module.page.cannotStart(UTF8ToString($0)); }, Latin1ToUtf8(e.what()).c_str());
    return;
  }
  front->saves.watch(game.SaveName);
  EM_ASM({ Module.page.playing(); });
  front->input.start();
  front->loop.emplace(game);
  front->turns.emplace(*front->loop, AskInGame);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  // A fixed rate, not the page's repaint timer: 60 turns a second as on the
  // desktop, also where the browser repaints at another rate. Called from the
  // page's click, so it returns rather than simulating an endless loop.
  emscripten_set_main_loop(Step, 60, 0);
}

// What the page typed, as the game's text.
std::string GameText(const char* utf8) {
  return Utf8ToLatin1(utf8 ? utf8 : "");
}

bool SetupOpen() {
  return front && front->startPage && !front->startPage->started();
}

void AfterClick() {
  if (front->startPage->started()) StartPlaying();
}

}  // namespace
}  // namespace tolvarin

// The page's calls (Module.ccall).
extern "C" {

EMSCRIPTEN_KEEPALIVE void tolvarin_saves_ready() {
  using namespace tolvarin;
  if (const std::string script = PageScriptFile(); !script.empty()) {
    StartScriptedGame(script);
    return;
  }
  if (front->startPage) return;
  front->startPage.emplace(front->choice);
  front->startPage->open(front->game.paths.dataDir);
}

// answer: -1 before the question was asked, then 1 for Yes and 0 for No.
EMSCRIPTEN_KEEPALIVE void tolvarin_start_clicked(int answer) {
  using namespace tolvarin;
  if (!SetupOpen()) return;
  std::optional<MessageResult> yesNo;
  if (answer >= 0) yesNo = answer != 0 ? MessageResult::Yes : MessageResult::No;
  front->startPage->startClicked(yesNo);
  AfterClick();
}

EMSCRIPTEN_KEEPALIVE void tolvarin_load_filename_clicked(const char* answer) {
  using namespace tolvarin;
  if (!SetupOpen()) return;
  front->startPage->loadFilenameClicked(GameText(answer));
}

EMSCRIPTEN_KEEPALIVE void tolvarin_enter_code_clicked(const char* answer) {
  using namespace tolvarin;
  if (!SetupOpen()) return;
  front->startPage->enterCodeClicked(GameText(answer));
}

// result: 0 Ok, 1 Yes, 2 No.
EMSCRIPTEN_KEEPALIVE void tolvarin_answer(int result) {
  using namespace tolvarin;
  if (!front || !front->turns || !front->turns->asking()) return;
  front->input.forgetPresses();
  front->turns->answer(result == 1   ? MessageResult::Yes
                       : result == 2 ? MessageResult::No
                                     : MessageResult::Ok);
}

// For a save the player brings in: why its name cannot be used (UTF-8), or
// "" and the file it becomes in the save folder.
EMSCRIPTEN_KEEPALIVE const char* tolvarin_save_name_problem(const char* name) {
  using namespace tolvarin;
  static std::string said;
  said = Latin1ToUtf8(SaveNameProblem(GameText(name)));
  return said.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tolvarin_save_file(const char* name) {
  using namespace tolvarin;
  static std::string file;
  file = Latin1ToUtf8(SaveFilePath(kWebSaveDir, GameText(name)).string());
  return file.c_str();
}

// A save file the player brings in goes here first, for tolvarin_save_file_problem.
EMSCRIPTEN_KEEPALIVE const char* tolvarin_save_check_file(const char* name) {
  using namespace tolvarin;
  static std::string file;
  std::error_code ignored;
  std::filesystem::create_directories(kWebCheckDir, ignored);
  file = Latin1ToUtf8(SaveFilePath(kWebCheckDir, GameText(name)).string());
  return file.c_str();
}

// Why the game could not start from the save file brought in (its file called
// shownAs, the reader's message, UTF-8), or "" when it could.
EMSCRIPTEN_KEEPALIVE const char* tolvarin_save_file_problem(const char* name, const char* shownAs) {
  using namespace tolvarin;
  static std::string said;
  const std::string dataDir = front ? front->game.paths.dataDir : std::string("/data");
  said = Latin1ToUtf8(SaveFileProblem(dataDir, GameText(name), GameText(shownAs)));
  return said.c_str();
}

// The save the game writes to now, or "" (the page's download button).
EMSCRIPTEN_KEEPALIVE const char* tolvarin_current_save_file() {
  using namespace tolvarin;
  static std::string file;
  // A scripted page has no front of its own: its saves are the script's.
  const std::string name = front && front->loop ? front->game.SaveName : std::string();
  file = name.empty() ? std::string() : Latin1ToUtf8(SaveFilePath(kWebSaveDir, name).string());
  return file.c_str();
}

// Where the player is: "map x y" (the browser tests), or "" before the game.
EMSCRIPTEN_KEEPALIVE const char* tolvarin_player_place() {
  using namespace tolvarin;
  static char place[64];
  place[0] = '\0';
  if (front && front->loop) {
    const Game& game = front->game;
    std::snprintf(place, sizeof place, "%d %g %g", static_cast<int>(game.CurMap),
                  static_cast<double>(game.Player.X), static_cast<double>(game.Player.Y));
  }
  return place;
}

}  // extern "C"

int main() {
  using namespace tolvarin;
  // The saves the browser kept come back first: the start page looks for them,
  // and a scripted game may write them.
  WebSaves::mount();
  // The browser tests drive the page with a headless script instead of the keyboard.
  if (!PageScriptFile().empty()) return 0;
  WebInput::listenToCanvas();
  front = new WebFront;
  front->game.paths = {"/data", kWebSaveDir};
  front->choice.paths = front->game.paths;
  // The page's ?seed=N, or -1 without one.
  const double seed = EM_ASM_DOUBLE({
    const text = new URLSearchParams(location.search).get("seed");
    return text == null || text == "" || isNaN(Number(text)) ? -1 : Math.floor(Number(text));
  });
  if (seed >= 0 && seed <= 4294967295.0) front->clock.setSeed(static_cast<uint32_t>(seed));
  return 0;
}
