// SIGTERM, SIGINT and SIGHUP in the window end the run at once: no final box to
// wait on (a desktop logging out answers none), exit status 128 + the signal, and
// no save file written that a quit would not write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_bytes.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using Clock = std::chrono::steady_clock;

std::map<std::string, std::string> Files(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ReadBytes(e.path());
  return files;
}

// Whether the process has a handler of its own for the signal (the game is past
// its start).
bool Catches(pid_t pid, int number) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1)) & 1;
  return false;
}

struct Ended {
  int status = -1;     // the exit status; -1 when killed by a signal or still running at the limit
  double seconds = 0;  // from the signal to the end
  std::string output;
};

// Runs `argv` with standard error in `errFile`, sends `number` once `ready` says
// so and the game is `settle` further on, and waits at most 10 s for its end.
Ended SignalWhileRunning(const std::vector<std::string>& argv, const fs::path& errFile, int number,
                         const std::function<pid_t(pid_t)>& target, std::chrono::milliseconds settle) {
  const pid_t child = fork();
  if (child == 0) {
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, STDERR_FILENO);
    dup2(err, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  Ended e;
  const auto give_up = Clock::now() + std::chrono::seconds(20);
  pid_t game = 0;
  while (Clock::now() < give_up && !((game = target(child)) > 0 && Catches(game, number)))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(settle);
  if (game > 0) kill(game, number);
  const auto sent = Clock::now();
  int raw = 0;
  while (waitpid(child, &raw, WNOHANG) == 0) {
    if (Clock::now() - sent > std::chrono::seconds(10)) {
      kill(game, SIGKILL);
      kill(child, SIGKILL);
      waitpid(child, &raw, 0);
      raw = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  e.seconds = std::chrono::duration<double>(Clock::now() - sent).count();
  if (raw != -1 && WIFEXITED(raw)) e.status = WEXITSTATUS(raw);
  e.output = ReadBytes(errFile);
  return e;
}

class EndSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tolvarin_signals_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "saves");
    fs::create_directories(dir_ / "config/tolvarin");
    std::ofstream(dir_ / "config/tolvarin/settings.ini") << "[display]\nwidth = 640\nheight = 480\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> env(const std::string& video) const {
    return {"env", "SDL_VIDEODRIVER=" + video, "SDL_AUDIODRIVER=dummy",
            "XDG_CONFIG_HOME=" + (dir_ / "config").string(), "XDG_STATE_HOME=" + (dir_ / "state").string()};
  }

  fs::path dir_;
};

TEST_F(EndSignals, EachEndsTheWindowAtOnceWithItsStatusAndNoSave) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    std::vector<std::string> argv = env("dummy");
    for (const char* a : {TOLVARIN_EXE, "--data", TOLVARIN_BUILD_DATA_DIR, "--windowed", "--no-music",
                          "--save", "walk", "--save-dir"})
      argv.push_back(a);
    argv.push_back((dir_ / "saves").string());
    const Ended e = SignalWhileRunning(
        argv, dir_ / "err.txt", number, [](pid_t child) { return child; }, std::chrono::milliseconds(1500));
    EXPECT_EQ(e.status, 128 + number) << number << "\n" << e.output;
    EXPECT_LT(e.seconds, 5) << number;
    const std::string said = std::string("ended by SIG");
    EXPECT_NE(e.output.find(said), std::string::npos) << number << "\n" << e.output;
    EXPECT_EQ(e.output.find(said), e.output.rfind(said)) << e.output;
    fs::remove(dir_ / "err.txt");
    // A new game saves at its save points only, a quit before one saves nothing.
    EXPECT_TRUE(Files(dir_ / "saves").empty()) << number;
  }
}

// The final box is open when the signal comes: it closes unanswered. A box needs a
// real display: GTK's over an X server of the test's own.
TEST_F(EndSignals, TheFinalBoxClosesUnanswered) {
  if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "no xvfb-run";
  const fs::path replay = dir_ / "quit.txt";
  std::ofstream(replay) << "# tolvarin recording\n# seed 5\n# save-name\n# music off\n"
                           "20 char q\n40 char y\n";
  const fs::path pidFile = dir_ / "pid";
  std::string command = "echo $$ > " + pidFile.string() + "; exec";
  for (const std::string& a : env("x11")) command += " " + a;
  // GTK's font and D-Bus caches live to the end: under the sanitizers the leak
  // checker would take them for the game's, as for the dialog's own tests.
  command += std::string(" NO_AT_BRIDGE=1 ASAN_OPTIONS=detect_leaks=0 ") + TOLVARIN_EXE + " --data " +
             TOLVARIN_BUILD_DATA_DIR + " --windowed --replay " + replay.string();
  const Ended e = SignalWhileRunning(
      {"xvfb-run", "-a", "sh", "-c", command}, dir_ / "err.txt", SIGTERM,
      [&](pid_t) {
        std::ifstream in(pidFile);
        pid_t pid = 0;
        return in >> pid ? pid : 0;
      },
      std::chrono::milliseconds(3000));
  EXPECT_EQ(e.status, 128 + SIGTERM) << e.output;
  EXPECT_LT(e.seconds, 5);
  EXPECT_NE(e.output.find("ended by SIGTERM"), std::string::npos) << e.output;
}

}  // namespace
}  // namespace tolvarin
