#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

#include "game/ground_look.h"

namespace tolvarin {

struct Options {
  std::string dataDir;
  std::string saveDir;
  // How the save name is chosen; without one the setup dialog asks (or, headless,
  // a new game without a save file starts).
  enum class SaveChoice { Dialog, Resume, NoSave, Exact } saveChoice = SaveChoice::Dialog;
  std::string saveText;  // the NAME of --save or the TEXT of --save-name
  bool noMusic = false;
  bool windowed = false;
  std::optional<Look> look;  // how the land is drawn; without it the front's own choice
  std::optional<uint32_t> seed;
  bool headless = false;
  std::optional<int> turns;
  std::string scriptFile;
  std::string dumpFile;
  std::string recordFile;  // the window's session is written here as a script
  std::string replayFile;  // a recorded session played back in the window
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace tolvarin
