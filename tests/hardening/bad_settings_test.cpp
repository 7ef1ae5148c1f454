// settings.ini as a player's editor, a mishap or another program leaves it: too
// large, not a file, unreadable, begun with a byte-order mark. The window (on SDL's
// dummy drivers) plays with what it can read, says what it could not, and never
// writes over a file it refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "fronts/input/settings.h"
#include "support/file_bytes.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::WriteBytes;

using testing::RunResult;

constexpr char kBom[] = "\xEF\xBB\xBF";

// What stands at path, down to the bytes of a file and the target of a link.
std::string Describe(const fs::path& path) {
  const fs::file_status link = fs::symlink_status(path);
  if (!fs::exists(link)) return "nothing";
  if (fs::is_symlink(link)) return "a link to " + fs::read_symlink(path).string();
  if (fs::is_fifo(link)) return "a FIFO";
  if (fs::is_directory(link)) {
    std::string out = "a folder of";
    for (const auto& entry : fs::directory_iterator(path))
      out += " " + entry.path().filename().string() + "=" + ReadBytes(entry.path());
    return out;
  }
  struct stat st {};
  ::stat(path.c_str(), &st);
  return "a file of mode " + std::to_string(st.st_mode & 07777) + ": " + ReadBytes(path);
}

// Enough of a description to see what went wrong, without a megabyte of it.
std::string Short(const std::string& text) {
  return text.size() <= 400 ? text : text.substr(0, 400) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A home of the test's own, removed at the end; the settings live in config/tolvarin.
struct Home {
  Home() {
    dir = fs::temp_directory_path() /
          ("tolvarin_bad_settings_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    fs::remove_all(dir);
    fs::create_directories(dir / "config/tolvarin");
    fs::create_directories(dir / "state");
    // Open to every user, so that a game run as another user could write here.
    for (const fs::path& p : {dir, dir / "config", dir / "config/tolvarin", dir / "state"})
      fs::permissions(p, fs::perms::all);
    settings = dir / "config/tolvarin/settings.ini";
  }
  ~Home() {
    std::error_code ec;
    fs::permissions(settings, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }

  // The window for a few turns: no save, no music, the settings read and written back.
  RunResult play(const std::string& prefix = "") const {
    const std::string env = testing::WindowEnv(dir.string());
    return testing::RunGame(
        std::string("--windowed --no-save --no-music --turns 5 --data ") + TOLVARIN_BUILD_DATA_DIR,
        prefix + env + "timeout 30 ");
  }

  static inline int made = 0;
  fs::path dir;
  fs::path settings;
};

constexpr char kNotKept[] = "; it is left as it is, and settings changed in this run are not kept";

TEST(BadSettings, ARefusedFileIsNeverWrittenOverAndAReadOneIsKeptWhole) {
  // The file a fresh game writes: the defaults, with the dummy window's size.
  std::string fresh = DefaultSettingsText();
  fresh.replace(fresh.find("width = 0\nheight = 0\n"), 21, "width = 640\nheight = 480\n");

  struct Case {
    const char* what;
    std::function<void(const fs::path&)> arrange;
    const char* message;  // on standard error, once; empty: no word on the settings at all
    std::string after;    // what stands there after the run; empty: what stood there before
  };
  const Case cases[] = {
      {"a file over 1 MB",
       [](const fs::path& p) {
         WriteBytes(p, "[display]\nwidth = 800\n" + std::string(1024 * 1024, '#') + "\n");
       },
       "the settings file is larger than 1 MB", ""},
      {"a folder",
       [](const fs::path& p) {
         fs::create_directory(p);
         WriteBytes(p / "notes", "mine");
       },
       "the settings file is a folder, not a file", ""},
      {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
       "the settings file is not a regular file", ""},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "the settings file is not a regular file", ""},
      {"a byte-order mark, nothing changed",
       [](const fs::path& p) {
         WriteBytes(p, std::string(kBom) +
                           "[display]\nfullscreen = no\nwidth = 640\nheight = 480\n\n"
                           "[sound]\nvolume = 60\n");
       },
       "", ""},
      {"a byte-order mark, keys added to the first section",
       [](const fs::path& p) { WriteBytes(p, std::string(kBom) + "[display]\nwidth = 640\nheight = 480\n"); },
       "",
       "a file of mode 420: " + std::string(kBom) +
           "[display]\nwidth = 640\nheight = 480\nfullscreen = yes\n\n[sound]\nvolume = 60\n"},
      {"no file yet", [](const fs::path&) {}, "", "a file of mode 420: " + fresh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Home home;
    ::umask(022);
    c.arrange(home.settings);
    const std::string before = Describe(home.settings);
    const RunResult r = home.play();
    EXPECT_EQ(r.status, 0) << r.output;
    if (*c.message) {
      EXPECT_EQ(Count(r.output, c.message + std::string(kNotKept)), 1u) << r.output;
      EXPECT_EQ(Count(r.output, "not kept"), 1u) << r.output;
    } else {
      EXPECT_EQ(r.output.find("settings"), std::string::npos) << r.output;
    }
    const std::string now = Describe(home.settings), expected = c.after.empty() ? before : c.after;
    EXPECT_TRUE(now == expected) << "now " << Short(now) << "\nexpected " << Short(expected);
    EXPECT_FALSE(fs::exists(home.settings.string() + ".tmp"));
  }
}

// A file the game may not read, as a user other than root meets it: root runs
// the game as nobody, anyone else gets a file of mode 000 of their own. The
// folder is open to all, so nothing but the game's own care keeps the file.
TEST(BadSettings, AFileThatCannotBeReadIsLeftAsItIs) {
  std::string prefix;
  if (geteuid() == 0) {
    if (std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "setpriv cannot switch to the user nobody here";
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  const Home home;
  WriteBytes(home.settings, "[sound]\nvolume = 20\n");
  fs::permissions(home.settings, fs::perms::none);
  const std::string before = Describe(home.settings);
  const RunResult r = home.play(prefix);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(Count(r.output, std::string("the settings file cannot be opened: Permission denied") + kNotKept),
            1u)
      << r.output;
  EXPECT_EQ(Describe(home.settings), before);
}

}  // namespace
}  // namespace tolvarin
