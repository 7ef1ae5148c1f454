#include "app/program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "app/data_paths.h"
#include "app/exit_status.h"
#include "app/headless_run.h"
#include "app/script_file.h"
#include "rules/world/save_file.h"
#include "rules/world/save_name.h"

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

// A new game ("*name") would write its first save over the save file of that
// name, which the player may have played for hours: refused, saying how to go
// on. (The setup dialog offers a new game only for a name without a file.)
// recording: the recording whose header asked for it, or empty.
std::string NewGameOverSaveProblem(const std::string& saveName, const std::string& saveDir,
                                   const std::string& recording) {
  if (saveName.empty() || saveName.front() != '*') return {};
  const std::string plain = saveName.substr(1);
  const std::string file = SaveFilePath(saveDir, plain).string();
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return {};
  const std::string asker = recording.empty()
                                ? "--save-name \"" + saveName + "\""
                                : "the recording " + recording + " (its header: save-name " + saveName + ")";
  std::string ways = "play without saving (--no-save) or use another save folder (--save-dir DIR)";
  if (recording.empty())
    ways =
        "play without saving (--no-save), use another save folder (--save-dir DIR) or another name, or "
        "resume it (--save " +
        plain + ")";
  return file + ": " + asker + " starts a new game that would save over this save file; to keep it, " + ways;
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

}  // namespace

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, WindowRun window) {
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

  // Refused before anything is looked for or made.
  if (!o.headless && !window) {
    err << "tolvarin: this build has no window: run it with --headless\n";
    return kExitBadCommandLine;
  }

  const std::string& played = o.headless ? o.scriptFile : o.replayFile;
  const Options::SaveChoice asked = o.saveChoice;
  if (!played.empty() && !ApplyRecordingHeader(played, o, err)) return kExitBadCommandLine;
  const bool saveFromRecording = o.saveChoice != asked;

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
  if (const std::string problem = NewGameOverSaveProblem(saveName, saveDir, saveFromRecording ? played : "");
      !problem.empty()) {
    err << "tolvarin: " << problem << '\n';
    return kExitBadCommandLine;
  }

  if (o.headless) return RunHeadlessGame(o, dataDir, saveDir, saveName, err);
  return window(o, dataDir, saveDir, saveName, err);
}

}  // namespace tolvarin
