/*
 * Finds a per-user log path in the environment and appends stamped lines to it, opening and
 * closing the file for each message.
 */
#include "fronts/sdl/problem_log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tolvarin {
namespace {

constexpr std::uintmax_t kMaxLogBytes = 256 * 1024;

}  // namespace

std::string ProblemLogPath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // A relative XDG_STATE_HOME is ignored, and HOME is tried instead.
  if (state && state[0] == '/') return std::string(state) + "/tolvarin/tolvarin.log";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/state/tolvarin/tolvarin.log";
  return {};
}

bool AppendToProblemLog(const std::string& path, std::string_view message, std::time_t when) {
  if (path.empty()) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  // This call resets ec, so a folder that could not be created shows up as a failed open below.
  const std::uintmax_t size = fs::file_size(path, ec);
  std::FILE* log = std::fopen(path.c_str(), !ec && size > kMaxLogBytes ? "w" : "a");
  if (!log) return false;
  char stamp[32] = "";
  std::tm local{};
  if (localtime_r(&when, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(log, "%s %.*s\n", stamp, static_cast<int>(message.size()), message.data());
  // Closing flushes the buffered line, so a write error met here still returns false.
  return std::fclose(log) == 0;
}

}  // namespace tolvarin
