#pragma once
// The player's settings: the window, the music and the bindings, kept in
// $XDG_CONFIG_HOME/tolvarin/settings.ini (~/.config/tolvarin/settings.ini).
#include <optional>
#include <string>
#include <vector>

#include "fronts/input/bindings.h"
#include "fronts/input/settings_file.h"

namespace tolvarin {

struct Settings {
  bool fullScreen = true;
  int windowWidth = 0;  // 0: the game's own choice
  int windowHeight = 0;
  // Full screen always pauses while the game is away; a window only when asked.
  bool pauseOnFocusLoss = false;
  // shaped: edges and corners where the ground changes; classic: the tiles alone.
  bool shapedLook = true;
  bool music = true;
  int volume = 60;  // the scale of the volume keys: 0, 20 .. 90
  Bindings bindings = Bindings::Defaults();
  // A tap of a walking or firing key shorter than the poll's five frames still counts.
  bool latchTaps = false;
};

inline constexpr int kMaxVolume = 90;

// The file's path from the environment's XDG_CONFIG_HOME and HOME.
std::string SettingsPath();

// The settings of a file's text; what cannot be read is reported in problems
// ("FILE:LINE: ...") and keeps its default.
Settings ReadSettings(const SettingsFile& file, const std::function<bool(std::string_view)>& knownKey,
                      std::vector<std::string>& problems);

// A new file: every setting and binding at its default, with a word on each.
std::string DefaultSettingsText();

// Where the settings of a run came from, and so whether they may be written back.
enum class SettingsOrigin {
  Read,     // the player's file
  Missing,  // no file yet: a new one is written
  Refused,  // a file that could not be read (too large, not a file, unreadable): never written over
};

// The file at path; a missing or refused one gives DefaultSettingsText(). A refusal
// is reported in problems with a word that this run's changes are not kept.
SettingsFile LoadSettingsFile(const std::string& path, std::vector<std::string>& problems,
                              SettingsOrigin& origin);
// Writes text to path through a temporary file renamed over it, so a crash
// never leaves half a file; creates the folder. False with the reason in error.
bool WriteSettingsFile(const std::string& path, const std::string& text, std::string& error);

// The volume of the game's scale (0..90) that sets these hundredths of a
// decibel; none for a level the volume keys cannot set.
std::optional<int> VolumeOfCentibels(int centibels);

// Writes the window and volume settings into the file's text, leaving every
// other line as it is.
void StoreSettings(SettingsFile& file, const Settings& settings);

}  // namespace tolvarin
