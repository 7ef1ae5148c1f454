/*
 * Plays one game without a window and turns the way it ends into an exit status. RunHeadlessGame
 * sets up the platform and the game and handles the faults that stop a run. RunScripted connects
 * script, turn limit and writers, plays, then combines the status of the saves with that of the
 * final dump.
 */
#include "app/headless_run.h"

#include <chrono>
#include <ostream>
#include <vector>

#include "app/exit_status.h"
#include "app/run_end.h"
#include "app/script_file.h"
#include "app/state_dump.h"
#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "platform/media/bitmap_file.h"
#include "shell/game_loop.h"
#include "shell/startup.h"
#include "state/data_error.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

int RunScripted(const Options& o, Game& game, HeadlessPlatform& platform, std::ostream& err) {
  if (!o.scriptFile.empty()) {
    Script script;
    if (!ReadScript(o.scriptFile, script, err)) return kExitBadCommandLine;
    platform.setScript(std::move(script));
  }
  platform.setTurnLimit(o.turns);
  // The writer keeps references to game and platform, which belong to RunHeadlessGame and outlive
  // this call.
  platform.setDumpWriter([&](const std::string& file) { WriteStateDump(game, platform, file); });
  platform.setShotWriter([](const std::string& file, const Surface& frame) {
    if (!frame.valid()) throw DataError(file, 0, "no frame has been presented yet to save");
    if (!SaveBmp(file, frame)) throw DataError(file, 0, "cannot write the picture");
  });
  // Both exceptions are normal ends and lead on to the final dump; others leave this function and
  // skip it.
  try {
    StartGame(game);
    RunMainLoop(game);
  } catch (const RunComplete&) {
  } catch (const GameOver&) {
  }
  int status = SavesStatus(game, err);
  if (!o.dumpFile.empty()) {
    try {
      WriteStateDump(game, platform, o.dumpFile);
    } catch (const DumpError& e) {
      err << "tolvarin: " << e.what() << '\n';
      // The lower status wins: a save status of 4 with a failed dump, 6, stays 4.
      status = WorseStatus(status, kExitDumpFailed);
    }
  }
  return status;
}

}  // namespace

int RunHeadlessGame(const Options& o, const std::string& dataDir, const std::string& saveDir,
                    const std::string& saveName, std::ostream& err) {
  HeadlessPlatform platform;
  // The cast keeps the low 32 bits of the clock's count, the part that changes fastest.
  platform.setSeed(
      o.seed ? *o.seed : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  Game game(platform);
  game.paths = {dataDir, saveDir};
  game.SaveName = saveName;
  game.MusicOff = o.noMusic;
  // Classic unless asked: the route tool, the frame tests and the saved shots draw as they always have.
  game.Ground.look = o.look.value_or(Look::Classic);
  try {
    return RunScripted(o, game, platform, err);
  } catch (const DumpError& e) {
    // A script's dump line that fails stops the run there, without the final dump.
    err << "tolvarin: " << e.what() << '\n';
    return WorseStatus(SavesStatus(game, err), kExitDumpFailed);
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return kExitBadData;
  }
}

}  // namespace tolvarin
