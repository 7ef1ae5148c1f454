#pragma once
// Runs the real executable (or a script of the project) as the outside tests do,
// and collects what it says.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tolvarin::testing {

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// A shell command, with its standard error joined to its output.
inline RunResult RunCommand(const std::string& commandLine) {
  const std::string command = commandLine + " 2>&1";
  RunResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// The game with these arguments; `prefix` goes before it on the command line (a
// time limit, another user).
inline RunResult RunGame(const std::string& arguments, const std::string& prefix = "") {
  return RunCommand(prefix + TOLVARIN_EXE + " " + arguments);
}

// A prefix for a window on SDL's dummy drivers whose settings, saves and problem
// log stay in a home of the test's own.
inline std::string WindowEnv(const std::string& home) {
  return "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=" + home + " XDG_CONFIG_HOME=" + home +
         "/config XDG_DATA_HOME=" + home + "/data XDG_STATE_HOME=" + home + "/state ";
}

}  // namespace tolvarin::testing
