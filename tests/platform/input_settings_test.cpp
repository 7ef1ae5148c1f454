// The settings file: read, reported where it cannot be read, and written back
// with the player's own lines kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fronts/input/settings.h"

namespace tolvarin {
namespace {

// Accepts every name it is handed, so no problem in these tests can come from this predicate.
bool AnyKey(std::string_view) {
  return true;
}

// Parse and ReadSettings add to the same list, so complaints about a line's form and about its
// value arrive together. Nothing is cleared here; a caller that reuses the list must empty it
// first.
Settings Read(const std::string& text, std::vector<std::string>& problems) {
  return ReadSettings(SettingsFile::Parse(text, "settings.ini", problems), AnyKey, problems);
}

TEST(SettingsFile, RoundTripKeepsCommentsUnknownKeysAndBadLines) {
  const std::string text =
      "# mine\n"
      "[display]\n"
      "fullscreen = yes   \n"
      "colour = sepia\n"
      "this is not a setting\n"
      "\n"
      "[network]\n"
      "server = example\n";
  std::vector<std::string> problems;
  SettingsFile file = SettingsFile::Parse(text, "settings.ini", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("settings.ini:5: cannot read this line", 0), 0u) << problems[0];
  EXPECT_EQ(file.text(), text) << "unchanged, it writes back byte for byte";

  Settings s;
  s.fullScreen = false;
  s.windowWidth = 800;
  s.windowHeight = 600;
  s.volume = 20;
  // A key already present is rewritten in its place, which drops the blanks after yes. Missing
  // keys of a known section go after its last readable setting, here between colour and the bad
  // line, and a missing section is added at the end after a blank line. Settings left at their
  // defaults, such as music, are not added.
  StoreSettings(file, s);
  EXPECT_EQ(file.text(),
            "# mine\n"
            "[display]\n"
            "fullscreen = no\n"
            "colour = sepia\n"
            "width = 800\n"
            "height = 600\n"
            "this is not a setting\n"
            "\n"
            "[network]\n"
            "server = example\n"
            "\n"
            "[sound]\n"
            "volume = 20\n");

  problems.clear();
  const Settings again = Read(file.text(), problems);
  EXPECT_FALSE(again.fullScreen);
  EXPECT_EQ(again.windowWidth, 800);
  EXPECT_EQ(again.windowHeight, 600);
  EXPECT_EQ(again.volume, 20);
}

TEST(SettingsFile, ValuesThatCannotBeReadKeepTheirDefaults) {
  std::vector<std::string> problems;
  const Settings s = Read(
      "stray = 1\n"
      "[display]\n"
      "fullscreen = maybe\n"
      "width = 12\n"
      "height = 700\n"
      "pause_on_focus_loss = yes\n"
      "[sound]\n"
      "music = off\n"
      "volume = 95\n"
      "[broken\n",
      problems);
  const std::vector<std::string> lines = {
      "settings.ini:1:", "settings.ini:3:", "settings.ini:4:", "settings.ini:9:", "settings.ini:10:"};
  ASSERT_EQ(problems.size(), lines.size());
  // The order is left open. With the sizes equal and the prefixes distinct, finding every prefix
  // means one problem for each line and no others.
  for (const std::string& line : lines)
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.rfind(line + " ", 0) == 0;
    })) << line;
  EXPECT_TRUE(s.fullScreen);
  EXPECT_EQ(s.windowWidth, 0);
  EXPECT_EQ(s.windowHeight, 700);
  EXPECT_TRUE(s.pauseOnFocusLoss);
  EXPECT_FALSE(s.music);
  EXPECT_EQ(s.volume, 60);
}

TEST(SettingsFile, QuickTapsAreASettingOfTheKeysNotABinding) {
  std::vector<std::string> problems;
  const Settings on = Read("[keys]\nlatch_taps = yes\nsave = F5\n", problems);
  // gtest evaluates the streamed message only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_TRUE(on.latchTaps);
  const Settings bad = Read("[keys]\nlatch_taps = often\n", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("settings.ini:2: latch_taps must be yes or no", 0), 0u) << problems[0];
  EXPECT_FALSE(bad.latchTaps);
}

TEST(SettingsFile, TheDefaultFileReadsAsTheDefaults) {
  std::vector<std::string> problems;
  const Settings s = Read(DefaultSettingsText(), problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  const Settings defaults;
  EXPECT_EQ(s.fullScreen, defaults.fullScreen);
  EXPECT_EQ(s.volume, defaults.volume);
  EXPECT_EQ(s.bindings.keys, Bindings::Defaults().keys);
  EXPECT_EQ(s.bindings.buttons, Bindings::Defaults().buttons);
  EXPECT_FALSE(s.latchTaps);
  EXPECT_NE(DefaultSettingsText().find("\nlatch_taps = no\n"), std::string::npos);
  // Every binding is there to be changed, commented out.
  EXPECT_NE(DefaultSettingsText().find("\n# left = Left\n"), std::string::npos);
  EXPECT_NE(DefaultSettingsText().find("\n# left = dpleft, stickleft\n"), std::string::npos);
}

TEST(SettingsFile, WrittenThroughATemporaryFileIntoANewFolder) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tolvarin-settings-test";
  // Leftovers of an interrupted run would hide a failure to create the folders, so both levels
  // must be gone before the write.
  std::filesystem::remove_all(dir);
  const std::string path = (dir / "tolvarin" / "settings.ini").string();
  std::string error;
  ASSERT_TRUE(WriteSettingsFile(path, "[sound]\nvolume = 30\n", error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::vector<std::string> problems;
  SettingsOrigin origin = SettingsOrigin::Refused;
  const SettingsFile file = LoadSettingsFile(path, problems, origin);
  EXPECT_EQ(origin, SettingsOrigin::Read);
  EXPECT_EQ(file.get("sound", "volume")->value, "30");
  const SettingsFile none = LoadSettingsFile((dir / "missing.ini").string(), problems, origin);
  EXPECT_EQ(origin, SettingsOrigin::Missing);
  EXPECT_EQ(none.text(), DefaultSettingsText());
  std::filesystem::remove_all(dir);
}

TEST(SettingsFile, PathAndVolumeScale) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv; afterwards config serves
  // only to tell set from unset.
  const std::string saved = config ? config : "";
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(SettingsPath(), "/cfg/tolvarin/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as XDG says
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(SettingsPath(), std::string(home) + "/.config/tolvarin/settings.ini");
  }
  if (config)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  // One step of volume is 42 centibels above a floor of -3000: 60 gives -480 and 90 gives 780.
  // -2999 falls between two steps and has no volume.
  EXPECT_EQ(VolumeOfCentibels(60 * 42 - 3000), 60);
  EXPECT_EQ(VolumeOfCentibels(-3000), 0);
  EXPECT_EQ(VolumeOfCentibels(90 * 42 - 3000), 90);
  EXPECT_FALSE(VolumeOfCentibels(-2999).has_value());
}

}  // namespace
}  // namespace tolvarin
