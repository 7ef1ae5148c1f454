#include "fronts/web/web_scripted.h"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "fronts/headless/headless_platform.h"
#include "fronts/headless/script.h"
#include "fronts/record/recording_header.h"
#include "fronts/web/page_stop.h"
#include "fronts/web/web_saves.h"
#include "fronts/web/web_turns.h"
#include "fronts/web/web_video.h"
#include "game/game.h"
#include "platform/media/regular_file.h"
#include "shell/game_loop.h"
#include "shell/startup.h"
#include "state/data_error.h"

namespace tolvarin {
namespace {

// A script plays on the page's own beat of 60 turns a second, counted in steps
// rather than read from the browser's clock, several steps to a frame of the
// page: a test of thousands of turns takes seconds, and the same turns and holds
// on a slow machine as on a fast one.
constexpr double kBeatMs = 1000.0 / 60;
constexpr int kStepsPerPageFrame = 8;

// The canvas shows each frame; the headless display keeps it for the script's shots.
class ShownAndKept : public Video {
 public:
  ShownAndKept(WebVideo& shown, HeadlessVideo& kept) : shown_(shown), kept_(kept) {}
  bool openDisplay() override { return shown_.openDisplay() && kept_.openDisplay(); }
  void closeDisplay() override { shown_.closeDisplay(); }
  bool exclusiveModeActive() override { return true; }
  bool gammaSupported() override { return true; }
  void present(const Surface& frame, const GammaRamp& ramp) override {
    shown_.present(frame, ramp);
    kept_.present(frame, ramp);
  }
  bool wantsPixels() override { return true; }

 private:
  WebVideo& shown_;
  HeadlessVideo& kept_;
};

// Everything but the canvas is the headless front's: its input plays the
// script, its dialogs answer as in a headless run, its clock is seeded alike.
struct ScriptedFront {
  HeadlessPlatform platform;
  WebVideo canvas;
  ShownAndKept video{canvas, platform.video()};
  Game game{Ports{&video, &platform.audio(), &platform.input(), &platform.dialogs(), &platform.clock()}};
  std::optional<GameLoop> loop;
  std::optional<WebTurns> turns;
  WebSaves saves;
  double beatMs = 0;  // the script's own time
};

ScriptedFront* scripted = nullptr;

void ScriptedStep() {
  StepOnPage([] {
    for (int i = 0; i < kStepsPerPageFrame; ++i) {
      scripted->beatMs += kBeatMs;
      if (!scripted->turns->step(scripted->beatMs)) return false;
    }
    scripted->saves.keepIfChanged();
    return true;
  });
}

// The page's ?seed=N, or -1 without one.
double PageSeed() {
  return EM_ASM_DOUBLE({
    const text = new URLSearchParams(location.search).get("seed");
    return text == null || text == "" || isNaN(Number(text)) ? -1 : Math.floor(Number(text));
  });
}

// The page's ?look=shaped, or classic: a script plays in the look the headless
// run draws it in, which is classic unless --look says otherwise.
Look PageLook() {
  const int shaped =
      EM_ASM_INT({ return new URLSearchParams(location.search).get("look") == "shaped" ? 1 : 0; });
  return shaped != 0 ? Look::Shaped : Look::Classic;
}

}  // namespace

std::string PageScriptFile() {
  // web/script_hooks.js puts the page's script here.
  const bool given = EM_ASM_INT({ return Module.scriptGiven ? 1 : 0; }) != 0;
  return given ? "/script.txt" : "";
}

bool StartScriptedGame(const std::string& scriptFile) {
  if (scripted) return true;
  std::string text;
  if (const std::string problem = ReadRegularFile(scriptFile, kMaxScriptBytes, text); !problem.empty()) {
    std::fprintf(stderr, "tolvarin: %s: the script %s\n", scriptFile.c_str(), problem.c_str());
    StopOnPage("bad script");
    return false;
  }
  scripted = new ScriptedFront;
  try {
    // As the headless run starts: the recording's seed, save name and music,
    // the page's ?seed= before the recording's as --seed is.
    const RecordingHeader header = ReadRecordingHeader(text, scriptFile);
    scripted->platform.setScript(ParseScript(std::move(text), scriptFile));
    const double seed = PageSeed();
    if (seed >= 0 && seed <= 4294967295.0)
      scripted->platform.setSeed(static_cast<uint32_t>(seed));
    else
      scripted->platform.setSeed(header.seed.value_or(0));
    scripted->game.paths = {"/data", kWebSaveDir};
    scripted->game.SaveName = header.saveName.value_or("");
    scripted->game.MusicOff = header.musicOff.value_or(false);
    scripted->game.Ground.look = PageLook();
    scripted->platform.setShotWriter([](const std::string& name, const Surface& frame) {
      if (!frame.valid()) throw DataError(name, 0, "no frame has been presented yet to keep");
      EM_ASM(
          {
            if (Module.keepShot) Module.keepShot(UTF8ToString($0));
          },
          name.c_str());
    });
    StartGame(scripted->game);
  } catch (const DataError& e) {
    std::fprintf(stderr, "tolvarin: %s\n", e.what());
    StopOnPage("bad script");
    return false;
  }
  scripted->saves.watch(scripted->game.SaveName);
  scripted->loop.emplace(scripted->game);
  // Boxes are answered at once, as the headless run answers them.
  scripted->turns.emplace(*scripted->loop, [](const MessageRequest& box) {
    scripted->turns->answer(
        scripted->platform.dialogs().messageBox(box.text, box.title, box.buttons, box.icon));
  });
  // Started from the page's callback once the saves are read: it returns rather
  // than simulating an endless loop.
  emscripten_set_main_loop(ScriptedStep, 60, 0);
  return true;
}

}  // namespace tolvarin
