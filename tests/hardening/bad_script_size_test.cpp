// Scripts and recordings at their bounds (16 MB, 500,000 events): the headless run
// and the window's replay stay under 100 MB of memory, and one event more is
// refused with the file and line, exit status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fronts/headless/script.h"
#include "support/file_bytes.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

struct Measured {
  int status = -1;
  std::string output;  // standard output and standard error together
  long peakKb = 0;     // the largest resident set of the run's processes
};

// The shell command's status, output and peak memory. GNU time measures it: the
// peak of a child forked from this test would count the test's own pages, which
// it holds when it forks (under the sanitizers over 100 MB).
Measured RunMeasured(const std::string& command, const fs::path& outputFile) {
  Measured m;
  const fs::path peakFile = outputFile.string() + ".peak";
  const std::string timed =
      "/usr/bin/time -f %M -o " + peakFile.string() + " " + command + " >" + outputFile.string() + " 2>&1";
  const int raw = std::system(timed.c_str());
  m.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  m.output = testing::ReadBytes(outputFile);
  // The last line is the figure; one before it may say how the command exited.
  std::istringstream peak(testing::ReadBytes(peakFile));
  for (std::string line; std::getline(peak, line);)
    if (!line.empty()) m.peakKb = std::atol(line.c_str());
  return m;
}

// A script of exactly kMaxScriptBytes: `events` lines of `line`, after one comment
// that fills the rest.
void WriteScript(const fs::path& path, const std::string& line, std::size_t events) {
  std::string body;
  body.reserve(line.size() * events);
  for (std::size_t i = 0; i < events; ++i) body += line;
  const std::size_t room = kMaxScriptBytes - body.size();
  std::ofstream out(path, std::ios::binary);
  out << '#' << std::string(room - 2, 'x') << '\n' << body;
}

struct Folder {
  Folder() : dir(fs::temp_directory_path() / ("tolvarin_script_size_" + std::to_string(::getpid()))) {
    fs::create_directories(dir / "config");
  }
  ~Folder() { fs::remove_all(dir); }
  fs::path dir;
};

constexpr long kBoundKb = 100 * 1024;
// What a script may add to the same run without one. Under the sanitizers a bare
// start alone takes most of the 100 MB, so there only this part is measured.
constexpr long kScriptShareKb = 64 * 1024;
#ifdef TOLVARIN_SANITIZED
constexpr bool kAbsoluteBound = false;
#else
constexpr bool kAbsoluteBound = true;
#endif

// The headless run of a script.
std::string Headless(const fs::path& script) {
  std::ostringstream command;
  command << "timeout 60 " << TOLVARIN_EXE << " --headless --no-save --data " << TOLVARIN_BUILD_DATA_DIR
          << " --script " << script.string();
  return command.str();
}

// A replay in the window on SDL's dummy drivers, its settings in a folder of the test's.
std::string Replay(const fs::path& script, const fs::path& home) {
  std::ostringstream command;
  command << testing::WindowEnv(home.string()) << "timeout 60 " << TOLVARIN_EXE
          << " --windowed --no-save --no-music --turns 3 --data " << TOLVARIN_BUILD_DATA_DIR << " --replay "
          << script.string();
  return command.str();
}

TEST(BadScriptSize, AScriptAtTheBoundsRunsUnder100MbAndOneEventMoreIsRefused) {
  const Folder folder;
  const fs::path full = folder.dir / "full.txt", over = folder.dir / "over.txt";
  const fs::path output = folder.dir / "output.txt";
  // Clicks: the shortest event line, and each one queued for its turn as it plays.
  WriteScript(full, "1 click\n", kMaxScriptEvents);
  WriteScript(over, "1 click\n", kMaxScriptEvents + 1);
  ASSERT_EQ(fs::file_size(full), kMaxScriptBytes);
  const std::string refused = over.string() + ":" + std::to_string(kMaxScriptEvents + 2) +
                              ": the script holds more than 500000 events, more than a run may play";
  const fs::path bare = folder.dir / "bare.txt";
  std::ofstream(bare, std::ios::binary) << "1 click\n";
  const long bareHeadlessKb = RunMeasured(Headless(bare), output).peakKb;
  const long bareReplayKb = RunMeasured(Replay(bare, folder.dir), output).peakKb;
  struct Case {
    const char* what;
    std::string command;
    long bareKb;  // the same run with a one-line script
    int status;
    const char* message;  // empty: nothing said
  };
  const Case cases[] = {
      {"headless, at the bounds", Headless(full), bareHeadlessKb, 0, ""},
      {"a replay in the window, at the bounds", Replay(full, folder.dir), bareReplayKb, 0, ""},
      {"headless, one event more", Headless(over), bareHeadlessKb, 2, refused.c_str()},
      {"a replay in the window, one event more", Replay(over, folder.dir), bareReplayKb, 2, refused.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Measured m = RunMeasured(c.command, output);
    EXPECT_EQ(m.status, c.status) << m.output;
    if (*c.message)
      EXPECT_NE(m.output.find(c.message), std::string::npos) << m.output;
    else
      EXPECT_EQ(m.output, "");
    if (kAbsoluteBound) {
      EXPECT_LT(m.peakKb, kBoundKb) << "peak " << m.peakKb / 1024 << " MB";
    }
    EXPECT_LT(m.peakKb - c.bareKb, kScriptShareKb)
        << "peak " << m.peakKb / 1024 << " MB, " << c.bareKb / 1024 << " MB without the script";
  }
}

TEST(BadScriptSize, AScriptLargerThan16MbIsRefusedBeforeItIsRead) {
  const Folder folder;
  const fs::path script = folder.dir / "huge.txt";
  std::ofstream(script, std::ios::binary) << std::string(kMaxScriptBytes + 1, '\n');
  const Measured m = RunMeasured(Headless(script), folder.dir / "output.txt");
  EXPECT_EQ(m.status, 2) << m.output;
  EXPECT_NE(m.output.find(script.string() + ": the script is larger than 16 MB"), std::string::npos)
      << m.output;
  EXPECT_LT(m.peakKb, kBoundKb);
}

}  // namespace
}  // namespace tolvarin
