#include "app/run.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "app/program.h"
#include "app/recording_file.h"
#include "app/run_end.h"
#include "app/script_file.h"
#include "app/state_dump.h"
#include "display/display_setup.h"
#include "fronts/gtk/gtk_pad_navigation.h"
#include "fronts/gtk/gtk_session.h"
#include "fronts/gtk/gtk_setup_dialog.h"
#include "fronts/input/settings.h"
#include "fronts/record/recording_header.h"
#include "fronts/record/recording_input.h"
#include "fronts/record/replay_input.h"
#include "fronts/sdl/end_signals.h"
#include "fronts/sdl/sdl_front.h"
#include "fronts/sdl_common/sdl_keys.h"
#include "game/game.h"
#include "shell/game_loop.h"
#include "shell/setup_dialog.h"
#include "shell/startup.h"
#include "state/data_error.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

// The player's settings file, read once when the window opens and written back
// when the run ends with what the player changed in play.
struct PlayerSettings {
  std::string path;
  SettingsFile file;
  Settings settings;
  SettingsOrigin origin = SettingsOrigin::Missing;

  static PlayerSettings Load(std::ostream& err) {
    PlayerSettings p;
    p.path = SettingsPath();
    if (p.path.empty()) return p;
    std::vector<std::string> problems;
    p.file = LoadSettingsFile(p.path, problems, p.origin);
    p.settings = ReadSettings(
        p.file, [](std::string_view name) { return KeycodeNamed(name) != SDLK_UNKNOWN; }, problems);
    for (const std::string& problem : problems) err << "tolvarin: " << problem << '\n';
    return p;
  }

  void save(const SdlFront& front, std::ostream& err) {
    if (path.empty() || origin == SettingsOrigin::Refused) return;
    Settings now = settings;
    const SdlVideo& video = front.video();
    if (video.fullScreenToggled()) now.fullScreen = video.fullScreen();
    int w = 0, h = 0;
    if (video.windowSize(w, h)) {
      now.windowWidth = w;
      now.windowHeight = h;
    }
    if (const auto cb = front.audio().musicVolume())
      if (const auto v = VolumeOfCentibels(*cb)) now.volume = *v;
    const std::string before = file.text();
    StoreSettings(file, now);
    if (origin == SettingsOrigin::Read && file.text() == before) return;
    std::string error;
    if (!WriteSettingsFile(path, file.text(), error))
      err << "tolvarin: cannot keep the settings: " << error << '\n';
  }
};

// The status of a run ended by a signal, as a shell reports a process killed by one.
int EndedBy(int number, std::ostream& err) {
  err << "tolvarin: ended by " << EndSignalName(number) << '\n';
  return kExitSignalBase + number;
}

// The game as players see it. Without a save choice on the command line the
// setup dialog chooses first; closing it ends the program without a game.
int RunWindow(const Options& o, const std::string& dataDir, const std::string& saveDir,
              const std::string& saveName, std::ostream& err) {
  std::vector<ScriptEvent> replayed;
  if (!o.replayFile.empty()) {
    Script script;
    if (!ReadScript(o.replayFile, script, err)) return kExitBadCommandLine;
    replayed = std::move(script.events);  // a replay takes no shots or dumps: the text can go
  }
  RecordingFile recordingFile;
  if (!o.recordFile.empty()) {
    if (std::string error; !recordingFile.open(o.recordFile, error)) {
      err << "tolvarin: " << o.recordFile << ": " << error << '\n';
      return kExitRecordingFailed;
    }
  }
  std::ostream& recording = recordingFile.stream();
  PlayerSettings player = PlayerSettings::Load(err);
  const Settings& s = player.settings;
  SdlOptions sdl;
  sdl.windowed = o.windowed || !s.fullScreen;  // the command line wins
  sdl.seed = o.seed;
  // A recording plays again only from its seed: the clock's is taken here and kept.
  if (!o.recordFile.empty() && !sdl.seed)
    sdl.seed = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
  sdl.turns = o.turns;
  sdl.windowWidth = s.windowWidth;
  sdl.windowHeight = s.windowHeight;
  sdl.pauseOnFocusLoss = s.pauseOnFocusLoss;
  std::string error;
  // From here a signal ends the run at once (as a quit does, without the final
  // box); the boxes and the start-up dialog close unanswered.
  CatchEndSignals();
  SetModalStop([] { return EndSignalCaught() != 0; });
  std::unique_ptr<SdlFront> front = SdlFront::Open(sdl, error);
  if (!front) {
    err << "tolvarin: cannot open the display: " << error << '\n';
    return kExitBadData;
  }
  front->input().setBindings(s.bindings);
  front->input().setLatchTaps(s.latchTaps);
  // The dialog and the boxes answer to a controller too; never past this run.
  SetDialogPadSource([input = &front->input()] { return input->padSnapshot(); });
  struct Finish {
    PlayerSettings& player;
    SdlFront& front;
    std::ostream& err;
    ~Finish() {
      SetDialogPadSource(nullptr);
      SetModalStop(nullptr);
      player.save(front, err);
    }
  } finish{player, *front, err};
  Ports ports = front->ports();
  std::optional<RecordingInput> recorder;
  std::optional<ReplayInput> replay;
  if (!o.recordFile.empty()) ports.input = &recorder.emplace(front->input(), recording);
  if (!o.replayFile.empty()) ports.input = &replay.emplace(front->input(), std::move(replayed));
  Game game(ports);
  game.paths = {dataDir, saveDir};
  game.SaveName = saveName;
  if (o.saveChoice == Options::SaveChoice::Dialog) {
    SetupChoice choice{game.paths, game.SaveName, game.MusicOff};
    switch (RunSetupDialog(choice)) {
      case SetupOutcome::Started:
        game.SaveName = choice.SaveName;
        game.MusicOff = choice.MusicOff;
        break;
      case SetupOutcome::Closed:
        if (const int number = EndSignalCaught()) return EndedBy(number, err);
        return kExitOk;
      case SetupOutcome::Unavailable:
        err << "tolvarin: cannot show the setup dialog: GTK cannot open the display\n";
        return kExitBadData;
    }
  }
  game.MusicOff = game.MusicOff || o.noMusic || !s.music;
  game.Ground.look = o.look.value_or(s.shapedLook ? Look::Shaped : Look::Classic);
  if (recorder) recording << RecordingHeaderText({sdl.seed, game.SaveName, game.MusicOff});
  int status = kExitOk;
  bool started = false;  // a recording of a game that never started keeps nothing
  try {
    // The start-up sequence as it is, with the player's volume right after its own.
    StartGame(game, s.volume);
    started = true;
    RunMainLoop(game);
  } catch (const RunComplete&) {
  } catch (const GameOver&) {
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    status = kExitBadData;
  } catch (const DisplayError& e) {
    err << "tolvarin: " << e.what() << '\n';
    status = kExitBadData;
  } catch (const EndSignal&) {
  }
  status = WorseStatus(status, SavesStatus(game, err));
  if (recorder) {
    recorder->finish();
    if (std::string error; !recordingFile.finish(started, error)) {
      err << "tolvarin: " << o.recordFile << ": " << error << '\n';
      status = WorseStatus(status, kExitRecordingFailed);
    }
  }
  if (!o.dumpFile.empty()) {
    try {
      WriteStateDump(DumpGameState(game), o.dumpFile);
    } catch (const DumpError& e) {
      err << "tolvarin: " << e.what() << '\n';
      status = WorseStatus(status, kExitDumpFailed);
    }
  }
  // A signal decides the status, also one that came as the game ended by itself.
  if (const int number = EndSignalCaught()) status = EndedBy(number, err);
  return status;
}

}  // namespace

int RunTolvarin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunProgram(args, out, err, RunWindow);
}

}  // namespace tolvarin
