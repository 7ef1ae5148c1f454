// F12 writes the frame as the player sees it, the tint applied, as a PNG of
// the frame's own size, named by the time and never over an older one.
#include "fronts/sdl/screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "fronts/sdl/sdl_front.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

Surface ReadPng(const std::string& path) {
  Surface out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return out;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return out;
  out = Surface(rgb->w, rgb->h);
  SDL_LockSurface(rgb);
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
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir = fs::temp_directory_path() / ("tolvarin-shots-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    options.screenshotDir = (dir / "pictures" / "tolvarin").string();
    std::string error;
    front = SdlFront::Open(options, error);
    ASSERT_TRUE(front) << error;
    ASSERT_TRUE(front->video().openDisplay());
  }
  void TearDown() override {
    front.reset();
    fs::remove_all(dir);
  }

  std::vector<fs::path> Shots() const {
    std::vector<fs::path> files;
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
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      frame.at(x, y) = static_cast<uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x80);
  GammaRamp ramp;
  for (int i = 0; i < 256; ++i) {
    ramp.red[i] = static_cast<uint16_t>(i << 8);
    ramp.green[i] = 0;  // a tint that takes the green away
    ramp.blue[i] = static_cast<uint16_t>((255 - i) << 8);
  }
  front->video().present(frame, ramp);

  SDL_Event ev{};
  ev.type = SDL_KEYDOWN;
  ev.key.windowID = 1;
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_GetWindowFromID(id)) ev.key.windowID = id;
  ev.key.keysym.sym = SDLK_F12;
  SDL_PushEvent(&ev);
  std::vector<WindowEvent> events;
  while (auto e = front->input().nextWindowEvent()) events.push_back(*e);
  for (const WindowEvent& e : events)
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
      if (saved.at(x, y) != want && wrong++ < 3)
        ADD_FAILURE() << x << "," << y << ": " << std::hex << saved.at(x, y);
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenshotTest, NamesAreByTimeAndNeverOverwrite) {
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
  const std::time_t now = std::time(nullptr);
  std::string error;
  const std::string first = SaveScreenshot(frame, options.screenshotDir, now, error);
  const std::string second = SaveScreenshot(frame, options.screenshotDir, now, error);
  const std::string third = SaveScreenshot(frame, options.screenshotDir, now, error);
  ASSERT_FALSE(third.empty()) << error;
  EXPECT_EQ(second, first.substr(0, first.size() - 4) + "-2.png");
  EXPECT_EQ(third, first.substr(0, first.size() - 4) + "-3.png");
  EXPECT_EQ(ReadPng(third).at(1, 2), 0x123456u);

  EXPECT_TRUE(SaveScreenshot(Surface(), options.screenshotDir, now, error).empty()) << "nothing shown yet";
  EXPECT_TRUE(front->video().saveScreenshot().empty()) << "no frame presented";
}

}  // namespace
}  // namespace tolvarin
