#include "app/run.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/command_line.h"
#include "app/data_paths.h"
#include "app/state_dump.h"
#include "display/display_setup.h"
#include "fronts/gtk/gtk_pad_navigation.h"
#include "fronts/gtk/gtk_setup_dialog.h"
#include "fronts/headless/headless_platform.h"
#include "fronts/headless/script.h"
#include "fronts/input/settings.h"
#include "fronts/record/recording_header.h"
#include "fronts/record/recording_input.h"
#include "fronts/record/replay_input.h"
#include "fronts/sdl/sdl_front.h"
#include "fronts/sdl_common/sdl_keys.h"
#include "game/game.h"
#include "platform/media/bitmap_file.h"
#include "platform/media/regular_file.h"
#include "rules/world/save_name.h"
#include "shell/game_loop.h"
#include "shell/setup_dialog.h"
#include "shell/startup.h"
#include "state/data_error.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

constexpr const char* kVersion = "1.0.0";

// The save name the command line gives, without the new-game mark.
std::string CommandLineSaveName(const Options& o) {
  const std::string& text = o.saveText;
  if (o.saveChoice == Options::SaveChoice::Exact)
    return !text.empty() && text.front() == '*' ? text.substr(1) : text;
  if (o.saveChoice == Options::SaveChoice::Resume) return text;
  return {};
}

std::string CommandLineSaveNameProblem(const Options& o) {
  const bool named = o.saveChoice == Options::SaveChoice::Resume ||
                     (o.saveChoice == Options::SaveChoice::Exact && !o.saveText.empty());
  if (!named) return {};
  const std::string plain = CommandLineSaveName(o);
  const std::string problem = SaveNameProblem(plain);
  return problem.empty() ? problem : "the save name \"" + plain + "\" cannot be used: " + problem;
}

// The SaveName that the start-up sequence receives (its name already checked), or
// an error message and the exit status.
int ChooseSaveName(const Options& o, const std::string& saveDir, std::string& saveName, std::string& error) {
  saveName.clear();
  if (o.saveChoice == Options::SaveChoice::Exact) saveName = o.saveText;
  if (o.saveChoice != Options::SaveChoice::Resume) return kExitOk;
  const std::string plain = CommandLineSaveName(o);
  const std::string file = saveDir + "/" + plain + ".tvs";
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  if (ec) {
    error = file + ": cannot look for the save file: " + ec.message();
    return kExitBadData;
  }
  saveName = exists ? plain : "*" + plain;
  return kExitOk;
}

// Why a folder given to the game cannot serve, or empty.
std::string FolderProblem(const std::string& dir, const char* what) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(dir, ec);
  if (status.type() == std::filesystem::file_type::not_found)
    return dir + ": the " + what + " does not exist";
  if (ec) return dir + ": cannot reach the " + what + ": " + ec.message();
  if (status.type() != std::filesystem::file_type::directory)
    return dir + ": the " + what + " is not a folder";
  return {};
}

// The save folder is made ready before play, so that a save cannot fail for a
// reason that was known from the start: a missing one is created, one that cannot
// be is refused, and one the game may not write to is reported.
bool PrepareSaveFolder(const std::string& saveDir, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::exists(saveDir, ec) && !ec) {
    std::filesystem::create_directories(saveDir, ec);
    if (ec) {
      err << "tolvarin: " << saveDir << ": cannot create the save folder: " << ec.message() << '\n';
      return false;
    }
  }
  if (const std::string problem = FolderProblem(saveDir, "save folder"); !problem.empty()) {
    err << "tolvarin: " << problem << '\n';
    return false;
  }
  if (::access(saveDir.c_str(), W_OK | X_OK) != 0)
    err << "tolvarin: " << saveDir << ": the save folder is not writable (" << std::strerror(errno)
        << "): the game plays, but cannot be saved\n";
  return true;
}

// Scripts are long (a whole walkthrough is under 1 MB) but not without end.
constexpr std::size_t kMaxScriptBytes = 64 * 1024 * 1024;

// Reads and parses a script or recording; false after saying why not.
bool ReadScript(const std::string& file, std::vector<ScriptEvent>& events, std::ostream& err) {
  std::string text;
  if (const std::string problem = ReadRegularFile(file, kMaxScriptBytes, text); !problem.empty()) {
    err << "tolvarin: " << file << ": the script " << problem << '\n';
    return false;
  }
  try {
    ReadRecordingHeader(text, file);  // a recording cut short is refused, not half played
    events = ParseScript(text, file);
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return false;
  }
  return true;
}

// A recording says how its session started; what the command line gives wins.
bool ApplyRecordingHeader(const std::string& file, Options& o, std::ostream& err) {
  std::string text;
  if (const std::string problem = ReadRegularFile(file, kMaxScriptBytes, text); !problem.empty()) {
    err << "tolvarin: " << file << ": the script " << problem << '\n';
    return false;
  }
  RecordingHeader header;
  try {
    header = ReadRecordingHeader(text, file);
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return false;
  }
  if (!o.seed) o.seed = header.seed;
  if (o.saveChoice == Options::SaveChoice::Dialog && header.saveName) {
    o.saveChoice = header.saveName->empty() ? Options::SaveChoice::NoSave : Options::SaveChoice::Exact;
    o.saveText = *header.saveName;
  }
  if (header.musicOff.value_or(false)) o.noMusic = true;
  return true;
}

int RunHeadless(const Options& o, Game& game, HeadlessPlatform& platform, std::ostream& err) {
  if (!o.scriptFile.empty()) {
    std::vector<ScriptEvent> events;
    if (!ReadScript(o.scriptFile, events, err)) return kExitBadCommandLine;
    platform.setScript(std::move(events));
  }
  platform.setTurnLimit(o.turns);
  platform.setDumpWriter([&](const std::string& file) { WriteStateDump(game, platform, file); });
  platform.setShotWriter([](const std::string& file, const Surface& frame) {
    if (!frame.valid()) throw DataError(file, 0, "no frame has been presented yet to save");
    if (!SaveBmp(file, frame)) throw DataError(file, 0, "cannot write the picture");
  });
  try {
    StartGame(game);
    RunMainLoop(game);
  } catch (const RunComplete&) {
  } catch (const GameOver&) {
  }
  if (!o.dumpFile.empty()) WriteStateDump(game, platform, o.dumpFile);
  return kExitOk;
}

// The player's settings file, read once when the window opens and written back
// when the run ends with what the player changed in play.
struct PlayerSettings {
  std::string path;
  SettingsFile file;
  Settings settings;
  bool existed = false;

  static PlayerSettings Load(std::ostream& err) {
    PlayerSettings p;
    p.path = SettingsPath();
    if (p.path.empty()) return p;
    std::vector<std::string> problems;
    p.file = LoadSettingsFile(p.path, problems, p.existed);
    p.settings = ReadSettings(
        p.file, [](std::string_view name) { return KeycodeNamed(name) != SDLK_UNKNOWN; }, problems);
    for (const std::string& problem : problems) err << "tolvarin: " << problem << '\n';
    return p;
  }

  void save(const SdlFront& front, std::ostream& err) {
    if (path.empty()) return;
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
    if (existed && file.text() == before) return;
    std::string error;
    if (!WriteSettingsFile(path, file.text(), error))
      err << "tolvarin: cannot keep the settings: " << error << '\n';
  }
};

// The game as players see it. Without a save choice on the command line the
// setup dialog chooses first; closing it ends the program without a game.
int RunWindow(const Options& o, const std::string& dataDir, const std::string& saveDir,
              const std::string& saveName, std::ostream& err) {
  std::vector<ScriptEvent> replayed;
  if (!o.replayFile.empty() && !ReadScript(o.replayFile, replayed, err)) return kExitBadCommandLine;
  std::ofstream recording;
  if (!o.recordFile.empty()) {
    recording.open(o.recordFile, std::ios::binary | std::ios::trunc);
    if (!recording) {
      err << "tolvarin: " << o.recordFile << ": cannot write the recording: " << std::strerror(errno) << '\n';
      return kExitBadData;
    }
  }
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
        return kExitOk;
      case SetupOutcome::Unavailable:
        err << "tolvarin: cannot show the setup dialog: GTK cannot open the display\n";
        return kExitBadData;
    }
  }
  game.MusicOff = game.MusicOff || o.noMusic || !s.music;
  if (recorder) recording << RecordingHeaderText({sdl.seed, game.SaveName, game.MusicOff});
  int status = kExitOk;
  try {
    // The start-up sequence as it is, with the player's volume right after its own.
    StartGame(game, s.volume);
    RunMainLoop(game);
  } catch (const RunComplete&) {
  } catch (const GameOver&) {
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    status = kExitBadData;
  } catch (const DisplayError& e) {
    err << "tolvarin: " << e.what() << '\n';
    status = kExitBadData;
  }
  if (recorder) {
    recorder->finish();
    if (!recording) err << "tolvarin: " << o.recordFile << ": the recording could not be written in full\n";
  }
  if (!o.dumpFile.empty()) {
    try {
      WriteStateDump(DumpGameState(game), o.dumpFile);
    } catch (const DataError& e) {
      err << "tolvarin: " << e.what() << '\n';
      status = kExitBadData;
    }
  }
  return status;
}

}  // namespace

int RunTolvarin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    err << "tolvarin: " << parsed.error << "\n" << UsageText();
    return kExitBadCommandLine;
  }
  Options o = parsed.options;
  if (o.help) {
    out << UsageText();
    return kExitOk;
  }
  if (o.version) {
    out << "tolvarin " << kVersion << '\n';
    return kExitOk;
  }

  if (const std::string& played = o.headless ? o.scriptFile : o.replayFile;
      !played.empty() && !ApplyRecordingHeader(played, o, err))
    return kExitBadCommandLine;

  const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  if (const std::string problem = FolderProblem(dataDir, "data folder"); !problem.empty()) {
    err << "tolvarin: " << problem << '\n';
    return kExitBadData;
  }
  const std::string saveDir = o.saveDir.empty() ? DefaultSaveDir(dataDir) : o.saveDir;
  std::string saveName, error;
  // The name first: nothing is made or looked for under a name that is refused.
  if (const std::string problem = CommandLineSaveNameProblem(o); !problem.empty()) {
    err << "tolvarin: " << problem << '\n';
    return kExitBadCommandLine;
  }
  // A game without a save file has no use for the folder.
  if (o.saveChoice != Options::SaveChoice::NoSave && !PrepareSaveFolder(saveDir, err)) return kExitBadData;
  if (const int status = ChooseSaveName(o, saveDir, saveName, error); status != kExitOk) {
    err << "tolvarin: " << error << '\n';
    return status;
  }

  if (!o.headless) return RunWindow(o, dataDir, saveDir, saveName, err);

  HeadlessPlatform platform;
  platform.setSeed(
      o.seed ? *o.seed : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  Game game(platform);
  game.paths = {dataDir, saveDir};
  game.SaveName = saveName;
  game.MusicOff = o.noMusic;
  try {
    return RunHeadless(o, game, platform, err);
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return kExitBadData;
  }
}

}  // namespace tolvarin
