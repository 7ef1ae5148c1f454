// Bad input as an attacker or an unlucky player would give it: names too long for
// the file system, folders the game may not enter, files that are not files, files
// far too large. Each ends with a clear message and exit status 2 or 3, never an
// abort or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/file_bytes.h"
#include "support/fixture_world.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

using testing::WriteBytes;

using testing::RunResult;

// The game, ended by force after 20 s: a hang shows as status 124.
RunResult RunGame(const std::string& arguments, const std::string& prefix = "") {
  return testing::RunGame(arguments, prefix + "timeout 20 ");
}

// A fixture world with two Mark cells (so a save needs 7 lines) and a save folder
// in it, open to every user as an installed game's would be.
struct Scene {
  Scene() {
    world.set(0, 5, 5, '(');
    world.set(0, 6, 5, ')');
    dir = world.write();
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    saves = fs::path(dir) / "saves";
    fs::create_directories(saves);
  }
  std::string common() const {
    return "--headless --turns 1 --data " + dir + " --save-dir " + saves.string();
  }

  testing::FixtureWorld world;
  std::string dir;
  fs::path saves;
};

TEST(BadFiles, EachBadInputGetsItsMessageAndStatus) {
  struct Case {
    const char* what;
    std::function<std::string(Scene&)> arrange;  // returns the arguments
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"a save name too long for the file system",
       [](Scene& t) { return t.common() + " --save " + std::string(252, 'a'); }, 2, "cannot be used"},
      {"--data naming a file",
       [](Scene& t) {
         WriteBytes(fs::path(t.dir) / "plain.txt", "x");
         return "--headless --turns 0 --no-save --data " + t.dir + "/plain.txt";
       },
       3, "the data folder is not a folder"},
      {"--save-dir below a file, where no folder can be made",
       [](Scene& t) {
         WriteBytes(t.saves / "plain.txt", "x");
         return "--headless --turns 0 --save x --data " + t.dir + " --save-dir " +
                (t.saves / "plain.txt/sub").string();
       },
       3, "cannot create the save folder"},
      {"--script naming a folder", [](Scene& t) { return t.common() + " --no-save --script " + t.dir; }, 2,
       "the script is a folder, not a file"},
      {"a save file of 2 MB of empty lines",
       [](Scene& t) {
         WriteBytes(t.saves / "big.tvs", std::string(2 * 1024 * 1024, '\n'));
         return t.common() + " --save big";
       },
       3, "the save file is larger than 1 MB"},
      {"a save file that is a FIFO",
       [](Scene& t) {
         mkfifo((t.saves / "pipe.tvs").c_str(), 0600);
         return t.common() + " --save pipe";
       },
       3, "the save file is not a regular file"},
      {"a save file of one line",
       [](Scene& t) {
         WriteBytes(t.saves / "short.tvs", "12\n");
         return t.common() + " --save short";
       },
       3, "has 1 line, at least 7 are needed (2 marked cells and 5 numbers)"},
      {"a map file that is a FIFO",
       [](Scene& t) {
         const fs::path map = fs::path(t.dir) / "juskA.tvm";
         fs::remove(map);
         mkfifo(map.c_str(), 0600);
         return t.common() + " --no-save";
       },
       3, "juskA.tvm: the map file is not a regular file"},
      {"a map file linked to /dev/zero",
       [](Scene& t) {
         const fs::path map = fs::path(t.dir) / "juskB.tvm";
         fs::remove(map);
         fs::create_symlink("/dev/zero", map);
         return t.common() + " --no-save";
       },
       3, "juskB.tvm: the map file is not a regular file"},
      {"a map file far too large",
       [](Scene& t) {
         WriteBytes(fs::path(t.dir) / "juskC.tvm", std::string(2 * 1024 * 1024, '4'));
         return t.common() + " --no-save";
       },
       3, "juskC.tvm: the map file is larger than 1 MB"},
      {"a picture that is a FIFO",
       [](Scene& t) {
         const fs::path picture = fs::path(t.dir) / "picme.bmp";
         fs::remove(picture);
         mkfifo(picture.c_str(), 0600);
         return t.common() + " --no-save";
       },
       3, "picme.bmp: the picture is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene fresh;  // each case spoils a world of its own
    const RunResult r = RunGame(c.arrange(fresh));
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
}

TEST(BadFiles, AMissingSaveFolderIsMadeBeforePlay) {
  const Scene scene;
  const fs::path fresh = scene.saves / "new" / "folder";
  const RunResult r =
      RunGame("--headless --turns 0 --save hero --data " + scene.dir + " --save-dir " + fresh.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::is_directory(fresh));
}

// A folder the player may not enter, as a user other than root meets it: root
// runs the game as nobody below a folder of mode 700; anyone else below one of
// mode 000 of their own.
TEST(BadFiles, FoldersThatCannotBeEnteredAreRefusedNotAborted) {
  const Scene scene;
  const fs::path locked = scene.saves / "locked";
  fs::create_directories(locked / "inside");
  std::string prefix;
  if (geteuid() == 0) {
    if (std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "setpriv cannot switch to the user nobody here";
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    chmod(locked.c_str(), 0700);
  } else {
    chmod(locked.c_str(), 0);
  }
  // A folder the game may enter but not write to: the run is told before play.
  const fs::path readOnly = scene.saves / "read-only";
  fs::create_directories(readOnly);
  chmod(readOnly.c_str(), 0555);
  const std::string inside = (locked / "inside").string();
  struct Case {
    std::string arguments;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"--headless --turns 0 --no-save --data " + inside, 3,
       "cannot reach the data folder: Permission denied"},
      {"--headless --turns 0 --save hero --data " + scene.dir + " --save-dir " + inside, 3,
       "cannot reach the save folder: Permission denied"},
      {"--headless --turns 0 --save hero --data " + scene.dir + " --save-dir " + readOnly.string(), 0,
       "the save folder is not writable (Permission denied)"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunGame(c.arguments, prefix);
    EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
  chmod(locked.c_str(), 0755);
  chmod(readOnly.c_str(), 0755);
}

}  // namespace
}  // namespace tolvarin
