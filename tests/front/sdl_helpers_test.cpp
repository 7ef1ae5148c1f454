// The window front's pure rules: where the frame goes, which keys are which,
// how typed text becomes character codes, and how turns are paced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fronts/sdl/frame_pacer.h"
#include "fronts/sdl/pixel_scaler.h"
#include "fronts/sdl/problem_log.h"
#include "fronts/sdl/renderer_choice.h"
#include "fronts/sdl/window_scaler.h"
#include "fronts/sdl_common/sdl_keys.h"
#include "fronts/sdl_common/text_input.h"

namespace tolvarin {
namespace {

TEST(SdlWindowScaler, LargestWholeFactorCentredOnBlack) {
  struct Case {
    int w, h;
    FrameRect expected;
  };
  const Case cases[] = {
      {640, 480, {1, 0, 0, 640, 480}},       {1280, 960, {2, 0, 0, 1280, 960}},
      {1920, 1080, {2, 320, 60, 1280, 960}},  // height decides
      {1280, 1024, {2, 0, 32, 1280, 960}},    // the Xvfb screen
      {2560, 1440, {3, 320, 0, 1920, 1440}}, {3840, 2160, {4, 640, 120, 2560, 1920}},
      {1279, 959, {1, 319, 239, 640, 480}},  // one pixel short of twice
      {2000, 500, {1, 680, 10, 640, 480}},   // a wide strip: height decides
      {700, 2000, {1, 30, 760, 640, 480}},   // a tall strip: width decides
  };
  for (const Case& c : cases) {
    const FrameRect r = FitFrame(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(r.factor, c.expected.factor);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
  }
}

TEST(SdlWindowScaler, TooSmallWindowShrinksTheWholeFrame) {
  const FrameRect wide = FitFrame(640, 240);
  EXPECT_EQ(wide.factor, 0);
  EXPECT_EQ(wide.h, 240);
  EXPECT_EQ(wide.w, 320);
  EXPECT_EQ(wide.x, 160);
  EXPECT_EQ(wide.y, 0);
  const FrameRect tall = FitFrame(320, 479);
  EXPECT_EQ(tall.w, 320);
  EXPECT_EQ(tall.h, 240);
  EXPECT_EQ(tall.y, 119);
  const FrameRect none = FitFrame(0, 0);
  EXPECT_EQ(none.w, 0);
  EXPECT_EQ(none.h, 0);
}

TEST(SdlPixelScaler, EveryPixelBecomesASquareAndNothingOutsideIsTouched) {
  Surface frame(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) frame.at(x, y) = static_cast<uint32_t>(10 * y + x + 1);
  constexpr int kPitch = 9;  // wider than the picture's 8 columns, as a padded row is
  std::vector<uint32_t> out(kPitch * 7, 0xDEADu);
  ScaleFrameInto(frame, FrameRect{2, 1, 1, 6, 4}, out.data(), kPitch);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < kPitch; ++x) {
      const bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
      const uint32_t expected = inside ? frame.at((x - 1) / 2, (y - 1) / 2) : 0xDEADu;
      EXPECT_EQ(out[y * kPitch + x], expected) << x << "," << y;
    }
}

TEST(SdlRendererChoice, SoftwareRasterisersAreRecognised) {
  EXPECT_TRUE(IsSoftwareGl("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(IsSoftwareGl("softpipe"));
  EXPECT_TRUE(IsSoftwareGl("Software Rasterizer"));
  EXPECT_FALSE(IsSoftwareGl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
  EXPECT_FALSE(IsSoftwareGl("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
  EXPECT_FALSE(IsSoftwareGl("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"));
}

TEST(SdlKeys, PolledCodesMapToKeysAndBack) {
  struct Case {
    int code;
    SDL_Keycode key;
  };
  const Case cases[] = {{37, SDLK_LEFT}, {38, SDLK_UP}, {39, SDLK_RIGHT},  {40, SDLK_DOWN},
                        {'A', SDLK_a},   {'I', SDLK_i}, {'N', SDLK_n},     {'Z', SDLK_z},
                        {'0', SDLK_0},   {'9', SDLK_9}, {13, SDLK_RETURN}, {27, SDLK_ESCAPE},
                        {32, SDLK_SPACE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(KeycodeForVirtualKey(c.code), c.key);
    EXPECT_EQ(VirtualKeyForKeycode(c.key), c.code);
  }
  EXPECT_EQ(VirtualKeyForKeycode(SDLK_KP_ENTER), 13);
  // Lower-case letters are not key codes; nor are codes the game never polls.
  EXPECT_EQ(KeycodeForVirtualKey('a'), SDLK_UNKNOWN);
  EXPECT_EQ(KeycodeForVirtualKey(0), SDLK_UNKNOWN);
  EXPECT_EQ(KeycodeForVirtualKey(41), SDLK_UNKNOWN);
  EXPECT_EQ(VirtualKeyForKeycode(SDLK_F1), 0);
  EXPECT_EQ(VirtualKeyForKeycode(SDLK_LSHIFT), 0);
}

TEST(SdlTextInput, Utf8BecomesLatin1) {
  struct Case {
    std::string utf8, latin1;
  };
  const Case cases[] = {
      {"q", "q"},
      {"Y", "Y"},
      {"\xC3\xB8", "\xF8"},  // ø
      {"N\xC3\xB8j", "N\xF8j"},
      {"\xC3\xBF", "\xFF"},  // ÿ, the last Latin-1 character
      {"\xC2\xA0", "\xA0"},  // no-break space
      {"\xE2\x82\xAC", ""},  // € is not Latin-1
      {"a\xF0\x9F\x98\x80"
       "b",
       "ab"},            // an emoji between letters
      {"\xC2\x85", ""},  // a C1 control character
      {"\x7F", ""},
      {"\xC3", ""},  // cut short at the end
      {"\xC3"
       "A",
       "A"},  // cut short by a letter
      {"\xE2\x82"
       "A",
       "A"},
      {"\xB8"
       "x",
       "x"},                 // a stray continuation byte
      {"\xC1\x81", ""},      // overlong 'A'
      {"\xE0\x81\x81", ""},  // overlong 'A'
      {"\xFF\xFE", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1);
  }
}

TEST(SdlFramePacer, SleepsToTheDeadlineKeepsTheRateAndResyncsWhenFarBehind) {
  constexpr int64_t kPeriod = 16666;
  constexpr int64_t kLag = 3 * kPeriod;
  // Early: sleep the rest and keep to the schedule.
  PaceStep s = PaceTurn(10000, 16666, kPeriod, kLag);
  EXPECT_EQ(s.sleepUs, 6666);
  EXPECT_EQ(s.nextDeadlineUs, 33332);
  // A little late: no sleep, and the schedule holds so the next turn is shorter.
  s = PaceTurn(20000, 16666, kPeriod, kLag);
  EXPECT_EQ(s.sleepUs, 0);
  EXPECT_EQ(s.nextDeadlineUs, 33332);
  // Exactly the allowed lag still catches up; beyond it the schedule restarts.
  s = PaceTurn(16666 + kLag, 16666, kPeriod, kLag);
  EXPECT_EQ(s.nextDeadlineUs, 33332);
  s = PaceTurn(1016666, 16666, kPeriod, kLag);  // a one-second banner
  EXPECT_EQ(s.sleepUs, 0);
  EXPECT_EQ(s.nextDeadlineUs, 1016666 + kPeriod);
}

TEST(SdlFramePacer, SixtyTurnsTakeOneSecondOfSleepWhenTurnsCostNothing) {
  FramePacer pacer(60);
  int64_t now = 5000000;
  EXPECT_EQ(pacer.beat(now), 0);  // the first turn starts the schedule
  const int64_t start = now;
  for (int turn = 0; turn < 60; ++turn) now += pacer.beat(now);
  EXPECT_NEAR(static_cast<double>(now - start), 1000000.0, 100.0);
  // Turns that take 10 ms of work each still run 60 to the second.
  const int64_t workStart = now;
  for (int turn = 0; turn < 60; ++turn) {
    now += 10000;
    now += pacer.beat(now);
  }
  EXPECT_NEAR(static_cast<double>(now - workStart), 1000000.0, 100.0);
}

TEST(SdlFramePacer, EachFrameGetsARefreshOfItsOwn) {
  constexpr int64_t kRefresh = 1000000 / 60;
  FramePacer pacer(60, FramePacer::kFrameLagUs);
  int64_t now = 7000000;
  EXPECT_EQ(pacer.beat(now), 0) << "nothing is on the screen yet";
  const int64_t first = now;
  // 45 frames drawn at once, as a scroll between maps draws them: one refresh each.
  for (int frame = 0; frame < 45; ++frame) now += pacer.beat(now);
  EXPECT_EQ(now - first, 45 * kRefresh);
  // Frames of a turn that does 10 ms of work keep to the refreshes too.
  const int64_t workStart = now;
  for (int frame = 0; frame < 60; ++frame) {
    now += 10000;
    now += pacer.beat(now);
  }
  EXPECT_EQ(now - workStart, 60 * kRefresh);
}

TEST(SdlFramePacer, ALateFrameWaitsForNothingAndTheRefreshesFollowIt) {
  constexpr int64_t kRefresh = 1000000 / 60;
  FramePacer pacer(60, FramePacer::kFrameLagUs);
  EXPECT_EQ(pacer.beat(0), 0);
  // Overslept a hair: shown on its refresh, and the next keeps to the old ones.
  EXPECT_EQ(pacer.beat(kRefresh + 1500), 0);
  EXPECT_EQ(pacer.beat(kRefresh + 2000), kRefresh - 2000);
  // After a one-second banner the next frame goes at once and starts them afresh.
  const int64_t later = 2 * kRefresh + 1000000;
  EXPECT_EQ(pacer.beat(later), 0);
  EXPECT_EQ(pacer.beat(later + 100), kRefresh - 100);
}

TEST(SdlProblemLog, KeepsEachProblemOnALineOfItsOwnInTheStateFolder) {
  const std::filesystem::path state = std::filesystem::temp_directory_path() / "tolvarin-log-test";
  std::filesystem::remove_all(state);
  const char* before = std::getenv("XDG_STATE_HOME");
  const std::string kept = before ? before : "";
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  const std::string path = ProblemLogPath();
  if (before)
    setenv("XDG_STATE_HOME", kept.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(path, (state / "tolvarin" / "tolvarin.log").string());

  const std::time_t noon = 1798000000;
  ASSERT_TRUE(AppendToProblemLog(path, "the game could not be saved: /x/hero.tvs: disk full", noon));
  ASSERT_TRUE(AppendToProblemLog(path, "a second one", noon));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string first, second, third;
  std::getline(text, first);
  std::getline(text, second);
  EXPECT_NE(first.find(" the game could not be saved: /x/hero.tvs: disk full"), std::string::npos) << first;
  EXPECT_EQ(first.size(), std::string("2026-12-22 12:00:00 ").size() + 51) << "a date and time first";
  EXPECT_NE(second.find(" a second one"), std::string::npos);
  EXPECT_FALSE(std::getline(text, third));
  EXPECT_FALSE(AppendToProblemLog("", "nowhere", noon));
  std::filesystem::remove_all(state);
}

}  // namespace
}  // namespace tolvarin
