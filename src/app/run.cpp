#include "app/run.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/command_line.h"
#include "app/data_paths.h"
#include "app/state_dump.h"
#include "display/display_setup.h"
#include "platform/gtk/gtk_setup_dialog.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "platform/media/bitmap_file.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/game.h"
#include "shell/game_over.h"
#include "shell/startup.h"
#include "world/data_error.h"
#include "world/save_name.h"

namespace tolvarin {
namespace {

constexpr const char* kVersion = "1.0.0";

// The SaveName that the start-up sequence receives, or an error message.
bool ChooseSaveName(const Options& o, const std::string& saveDir, std::string& saveName, std::string& error) {
  std::string plain;
  switch (o.saveChoice) {
    case Options::SaveChoice::Dialog:
    case Options::SaveChoice::NoSave:
      saveName.clear();
      return true;
    case Options::SaveChoice::Exact:
      saveName = o.saveText;
      plain = !saveName.empty() && saveName.front() == '*' ? saveName.substr(1) : saveName;
      break;
    case Options::SaveChoice::Resume:
      plain = o.saveText;
      saveName = std::filesystem::exists(saveDir + "/" + plain + ".tvs") ? plain : "*" + plain;
      break;
  }
  if (saveName.empty()) return true;
  if (const std::string problem = SaveNameProblem(plain); !problem.empty()) {
    error = "the save name \"" + plain + "\" cannot be used: " + problem;
    return false;
  }
  return true;
}

int RunHeadless(const Options& o, Game& game, HeadlessPlatform& platform, std::ostream& err) {
  if (!o.scriptFile.empty()) {
    std::ifstream in(o.scriptFile, std::ios::binary);
    if (!in) {
      err << "tolvarin: " << o.scriptFile << ": cannot read the script\n";
      return kExitBadCommandLine;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      platform.setScript(ParseScript(text.str(), o.scriptFile));
    } catch (const DataError& e) {
      err << "tolvarin: " << e.what() << '\n';
      return kExitBadCommandLine;
    }
  }
  platform.setTurnLimit(o.turns);
  platform.setDumpWriter([&](const std::string& file) { WriteStateDump(game, platform, file); });
  platform.setShotWriter([](const std::string& file, const Surface& frame) {
    if (!frame.valid()) throw DataError(file, 0, "no frame has been presented yet to save");
    if (!SaveBmp(file, frame)) throw DataError(file, 0, "cannot write the picture");
  });
  try {
    StartGame(game);
  } catch (const RunComplete&) {
  } catch (const GameOver&) {
  }
  if (!o.dumpFile.empty()) WriteStateDump(game, platform, o.dumpFile);
  return kExitOk;
}

// The game as players see it. Without a save choice on the command line the
// setup dialog chooses first; closing it ends the program without a game.
int RunWindow(const Options& o, const std::string& dataDir, const std::string& saveDir,
              const std::string& saveName, std::ostream& err) {
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open({o.windowed, o.seed, o.turns}, error);
  if (!platform) {
    err << "tolvarin: cannot open the display: " << error << '\n';
    return kExitBadData;
  }
  Game game(*platform);
  game.paths = {dataDir, saveDir};
  game.SaveName = saveName;
  if (o.saveChoice == Options::SaveChoice::Dialog) {
    switch (RunSetupDialog(game)) {
      case SetupOutcome::Started:
        break;
      case SetupOutcome::Closed:
        return kExitOk;
      case SetupOutcome::Unavailable:
        err << "tolvarin: cannot show the setup dialog: GTK cannot open the display\n";
        return kExitBadData;
    }
  }
  game.MusicOff = game.MusicOff || o.noMusic;
  try {
    StartGame(game);
  } catch (const RunComplete&) {
  } catch (const GameOver&) {
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return kExitBadData;
  } catch (const DisplayError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return kExitBadData;
  }
  return kExitOk;
}

}  // namespace

int RunTolvarin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    err << "tolvarin: " << parsed.error << "\n" << UsageText();
    return kExitBadCommandLine;
  }
  const Options& o = parsed.options;
  if (o.help) {
    out << UsageText();
    return kExitOk;
  }
  if (o.version) {
    out << "tolvarin " << kVersion << '\n';
    return kExitOk;
  }

  const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  if (!std::filesystem::is_directory(dataDir)) {
    err << "tolvarin: " << dataDir << ": the data folder does not exist\n";
    return kExitBadData;
  }
  const std::string saveDir = o.saveDir.empty() ? DefaultSaveDir(dataDir) : o.saveDir;
  std::string saveName, error;
  if (!ChooseSaveName(o, saveDir, saveName, error)) {
    err << "tolvarin: " << error << '\n';
    return kExitBadCommandLine;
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
