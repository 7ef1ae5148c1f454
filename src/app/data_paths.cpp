/*
 * Derives the data folder from the place of the executable, and the save folder from the data
 * folder and the environment, so the data folder must be settled first. Failed lookups end in a
 * fallback path, not an error, so the caller has to check that a returned folder exists.
 */
#include "app/data_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tolvarin {
namespace fs = std::filesystem;

std::string DataDirBeside(const std::string& exeDir) {
  const fs::path dir = exeDir;
  const fs::path prefix = dir.parent_path();
  std::error_code ec;
  // For /usr/games the candidates are /usr/games/data, /usr/share/games/tolvarin and
  // /usr/share/tolvarin, in that order.
  for (const fs::path& candidate :
       {dir / "data", prefix / "share" / "games" / "tolvarin", prefix / "share" / "tolvarin"})
    if (fs::is_directory(candidate, ec)) return candidate.string();
  return (dir / "data").string();
}

std::string DefaultDataDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "data";
  return DataDirBeside(exe.parent_path().string());
}

namespace {

// An installed tree's data folder (<prefix>/share/tolvarin or
// <prefix>/share/games/tolvarin) is the package's, not the player's, even where
// it happens to be writable (root, a user's own prefix).
bool IsInstalledDataDir(const fs::path& dataDir) {
  const fs::path dir = dataDir.lexically_normal();
  // A trailing slash leaves an empty filename, so "share/tolvarin/" steps up to "share/tolvarin"
  // before the names are compared.
  const fs::path folder = dir.has_filename() ? dir : dir.parent_path();
  if (folder.filename() != "tolvarin") return false;
  const fs::path parent = folder.parent_path();
  return parent.filename() == "share" ||
         (parent.filename() == "games" && parent.parent_path().filename() == "share");
}

}  // namespace

std::string DefaultSaveDir(const std::string& dataDir) {
  if (!IsInstalledDataDir(dataDir) && access(dataDir.c_str(), W_OK) == 0) return dataDir;
  fs::path base;
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "share";
  else
    return dataDir;
  const fs::path dir = base / "tolvarin";
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir.string();
}

}  // namespace tolvarin
