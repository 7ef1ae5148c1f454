// F12 writes the frame as the player sees it, the tint applied, as a PNG of
// the frame's own size, named by the time and never over an older one.
#include "fronts/sdl/screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fronts/sdl/sdl_front.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

// A file that is missing or no picture gives an empty surface, which the callers' size checks turn
// into a failure.
Surface ReadPng(const std::string& path) {
  Surface out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return out;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return out;
  out = Surface(rgb->w, rgb->h);
  SDL_LockSurface(rgb);
  // The pitch is in bytes and the pointer steps in 32-bit words, hence the division by 4. The mask
  // drops the unused top byte.
  for (int y = 0; y < rgb->h; ++y)
    for (int x = 0; x < rgb->w; ++x)
      out.at(x, y) = static_cast<const uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xFFFFFFu;
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return out;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this when its video starts, so it has to be set before the front is opened.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir = fs::temp_directory_path() / ("tolvarin-shots-" + std::to_string(::getpid()));
    // Process ids are reused, and files left by an earlier run would upset the counts of shots.
    fs::remove_all(dir);
    // Neither level of this folder is created here, so saving a shot has to make them.
    options.screenshotDir = (dir / "pictures" / "tolvarin").string();
    std::string error;
    front = SdlFront::Open(options, error);
    ASSERT_TRUE(front) << error;
    ASSERT_TRUE(front->video().openDisplay());
  }
  void TearDown() override {
    // The front goes first, while its folder still exists. TearDown also runs after a failed
    // SetUp, when front may be null; reset allows that.
    front.reset();
    fs::remove_all(dir);
  }

  // F12 as the desktop sends it; what the game was handed.
  std::vector<WindowEvent> PressF12() {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.windowID = front->video().windowId();
    ev.key.keysym.sym = SDLK_F12;
    // This only queues the key. Reading events until none is left lets the front act on it, so the
    // tests look for the file after this returns.
    SDL_PushEvent(&ev);
    std::vector<WindowEvent> events;
    while (auto e = front->input().nextWindowEvent()) events.push_back(*e);
    return events;
  }

  std::vector<fs::path> Shots() const {
    std::vector<fs::path> files;
    // The iterator throws on a missing folder, which here simply means no shots yet. Its order is
    // unspecified, hence the sort.
    if (fs::exists(options.screenshotDir))
      for (const auto& entry : fs::directory_iterator(options.screenshotDir)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  fs::path dir;
  SdlOptions options{true, 7u, 40};
  std::unique_ptr<SdlFront> front;
};

TEST_F(ScreenshotTest, F12SavesThePresentedFrameWithTheTint) {
  Surface frame(640, 480);
  // Red follows x, green follows y and blue is constant, so a shifted or flipped picture is
  // noticed. Pixel (300, 100) is 0x2C6480, as 300 & 0xFF is 44.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      frame.at(x, y) = static_cast<uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x80);
  GammaRamp ramp;
  // Ramp entries are 16 bits wide, with the 8-bit level in the high byte. Red passes unchanged and
  // blue is inverted, 0x80 becoming 0x7F, so pixel (300, 100) should be saved as 0x2C007F.
  for (int i = 0; i < 256; ++i) {
    ramp.red[i] = static_cast<uint16_t>(i << 8);
    ramp.green[i] = 0;  // a tint that takes the green away
    ramp.blue[i] = static_cast<uint16_t>((255 - i) << 8);
  }
  front->video().present(frame, ramp);

  for (const WindowEvent& e : PressF12())
    EXPECT_NE(e.type, WindowEventType::KeyPress) << "the game sees nothing of it";

  const std::vector<fs::path> shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].filename().string().rfind("tolvarin-", 0), 0u);
  const Surface saved = ReadPng(shots[0].string());
  ASSERT_EQ(saved.width, 640);
  ASSERT_EQ(saved.height, 480);
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const uint32_t want = static_cast<uint32_t>((x & 0xFF) << 16 | (255 - 0x80));
      // Each differing pixel is counted, but only the first three are printed; the total is
      // checked after the loops.
      if (saved.at(x, y) != want && wrong++ < 3)
        ADD_FAILURE() << x << "," << y << ": " << std::hex << saved.at(x, y);
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenshotTest, NamesAreByTimeAndNeverOverwrite) {
  // std::tm counts years from 1900 and months from 0, so 11 is December. The single-digit hour
  // shows that fields are padded to two digits.
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 22;
  t.tm_hour = 4;
  t.tm_min = 30;
  t.tm_sec = 12;
  EXPECT_EQ(ScreenshotFileName(t), "tolvarin-2026-12-22-04-30-12.png");

  Surface frame(4, 3);
  frame.at(1, 2) = 0x123456;
  // One fixed time for all three shots forces the same name each time, without depending on how
  // fast the saves run.
  const std::time_t now = std::time(nullptr);
  std::string error;
  const std::string first = SaveScreenshot(frame, options.screenshotDir, now, error);
  const std::string second = SaveScreenshot(frame, options.screenshotDir, now, error);
  const std::string third = SaveScreenshot(frame, options.screenshotDir, now, error);
  ASSERT_FALSE(third.empty()) << error;
  // Taking off four characters removes ".png", so the number lands before the extension. The first
  // file has no number and the second starts at 2.
  EXPECT_EQ(second, first.substr(0, first.size() - 4) + "-2.png");
  EXPECT_EQ(third, first.substr(0, first.size() - 4) + "-3.png");
  // Reading the last file back shows that a numbered file holds the picture itself, with its
  // colour exact.
  EXPECT_EQ(ReadPng(third).at(1, 2), 0x123456u);

  EXPECT_TRUE(SaveScreenshot(Surface(), options.screenshotDir, now, error).empty()) << "nothing shown yet";
  EXPECT_TRUE(front->video().saveScreenshot().empty()) << "no frame presented";
}

TEST_F(ScreenshotTest, TheCaptionNamesTheSavedFileForTwoSeconds) {
  uint64_t nowMs = 50000;
  // The clock reads nowMs by reference, so the test moves time by changing the variable and never
  // has to sleep.
  front->video().setClock([&nowMs] { return nowMs; });
  Surface frame(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) frame.at(x, y) = static_cast<uint32_t>(x * 7 + y * 13) & 0xFFFFFFu;
  GammaRamp ramp;
  front->video().present(frame, ramp);
  Surface before;
  // The screen before the key is pressed, kept to show later that the note changes the title and
  // not the picture.
  ASSERT_TRUE(front->video().readScreen(before));
  SDL_Window* window = SDL_GetWindowFromID(front->video().windowId());
  ASSERT_NE(window, nullptr);
  // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses. Where
  // one side is a std::string, EXPECT_EQ compares the text.
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Tolvarin");

  for (const WindowEvent& e : PressF12()) EXPECT_NE(e.type, WindowEventType::KeyPress);
  const std::vector<fs::path> shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  const std::string noted = "Tolvarin \u2014 " + shots[0].filename().string() + " saved";
  EXPECT_EQ(SDL_GetWindowTitle(window), noted);
  Surface after;
  ASSERT_TRUE(front->video().readScreen(after));
  EXPECT_TRUE(after.pixels == before.pixels) << "the note stays out of the picture";

  // A redraw and frames within the two seconds keep it.
  front->video().windowChanged(SDL_WINDOWEVENT_EXPOSED);
  // The key came at 50000, so this is 51999, the last millisecond with the note. One more makes
  // 52000, and at exactly two seconds it is gone.
  nowMs += 1999;
  front->video().present(frame, ramp);
  EXPECT_EQ(SDL_GetWindowTitle(window), noted);
  // The next frame after them, the same frame and no key pressed, takes it away.
  nowMs += 1;
  front->video().present(frame, ramp);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Tolvarin");
  // Neither the redraw nor the later frames took another shot.
  EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(ScreenshotTest, AFailedShotSaysSoUntilItsTimeIsUp) {
  // The clock starts at 0, so a note set at time zero must show like one set at any other time.
  uint64_t nowMs = 0;
  front->video().setClock([&nowMs] { return nowMs; });
  SDL_Window* window = SDL_GetWindowFromID(front->video().windowId());
  ASSERT_NE(window, nullptr);
  PressF12();  // nothing presented yet
  EXPECT_TRUE(Shots().empty());
  // Finding the text at position 0 means the title starts with it; the reason that follows is left
  // open and printed on failure.
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window)).rfind("Tolvarin \u2014 no screenshot: ", 0), 0u)
      << SDL_GetWindowTitle(window);
  // The display's own check runs while nothing is presented (the window away).
  nowMs = 2000;
  // Called for its effect on the title, not for its answer: no frame is presented here, so this
  // call has to clear the note.
  front->video().exclusiveModeActive();
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Tolvarin");
}

// The folder as a fresh process finds it: env -i, then only what the case sets.
std::string FolderSeenWith(const std::string& environment) {
  // The shell splits the environment text into separate assignments, so the values passed in must
  // hold no spaces or shell characters.
  const std::string command = "env -i " + environment + " '" + TOLVARIN_SCREENSHOT_FOLDER_PROBE + "'";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  // The probe ends its line with a newline, which is not part of the path. When it finds no
  // folder, an empty string is left.
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST(ScreenshotFolderTest, TheDesktopsPicturesFolderFirstThenTheFallbacks) {
  const fs::path root = fs::temp_directory_path() / ("tolvarin-home-" + std::to_string(::getpid()));
  const std::string home = (root / "ana").string();
  // Writes $HOME into the file literally, for the reader of the file to expand. The desktop entry
  // ahead of the pictures one checks that the right key is picked.
  const auto userDirs = [&](const fs::path& config, const std::string& pictures) {
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                             << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                             << "XDG_PICTURES_DIR=\"" << pictures << "\"\n";
  };
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::string environment;
    std::string want;
  };
  const std::string shots = (root / "shots").string();
  // The lambdas hold references to home, root and userDirs and write nothing until the loop below
  // calls them, so building the list leaves the disk alone.
  const std::vector<Case> cases = {
      {"the desktop's folder", [&] { userDirs(home + "/.config", "$HOME/Bilder"); }, "",
       home + "/Bilder/tolvarin"},
      {"the desktop's folder over the environment's", [&] { userDirs(home + "/.config", "$HOME/Bilder"); },
       "XDG_PICTURES_DIR=" + shots, home + "/Bilder/tolvarin"},
      {"the file under XDG_CONFIG_HOME", [&] { userDirs(root / "config", "$HOME/Fotos"); },
       "XDG_CONFIG_HOME=" + (root / "config").string(), home + "/Fotos/tolvarin"},
      {"an absolute entry", [&] { userDirs(home + "/.config", shots + "/mine"); }, "",
       shots + "/mine/tolvarin"},
      {"no file", [] {}, "", home + "/Pictures/tolvarin"},
      {"no file, the environment's folder", [] {}, "XDG_PICTURES_DIR=" + shots, shots + "/tolvarin"},
      {"the home folder itself: turned off", [&] { userDirs(home + "/.config", "$HOME/"); }, "",
       home + "/Pictures/tolvarin"},
      {"the home folder itself, the environment's folder", [&] { userDirs(home + "/.config", "$HOME"); },
       "XDG_PICTURES_DIR=" + shots, shots + "/tolvarin"},
      {"no home", [] {}, "HOME=", ""},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty home; a user-dirs.dirs left by the case before would decide
    // the cases that want no file.
    fs::remove_all(root);
    fs::create_directories(home);
    c.setUp();
    // A case that sets HOME itself is used as it stands; the others get the test's home put in
    // front, as in HOME=<root>/ana XDG_PICTURES_DIR=<root>/shots.
    const std::string environment =
        c.environment.rfind("HOME=", 0) == 0 ? c.environment : "HOME=" + home + " " + c.environment;
    EXPECT_EQ(FolderSeenWith(environment), c.want) << c.what;
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace tolvarin
