/*
 * Finds, reads and writes the player's settings file. LoadSettingsFile turns the file, or the
 * default text in its place, into a SettingsFile; ReadSettings then lays its values over the
 * defaults of Settings; StoreSettings puts four of them back, and WriteSettingsFile saves a text
 * to disk. A bad value is no failure here: it is added to problems as a line for the player, and
 * the default stays. The origin that LoadSettingsFile sets tells its caller whether the file was
 * read, missing or refused.
 */
#include "fronts/input/settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/media/regular_file.h"

namespace tolvarin {
namespace {

constexpr int kMinWindowSide = 160;
constexpr int kMaxWindowSide = 16384;

// Exact lower-case words only: "Yes" gives nothing, which readSwitch reports.
std::optional<bool> Switch(const std::string& v) {
  if (v == "yes" || v == "on" || v == "true" || v == "1") return true;
  if (v == "no" || v == "off" || v == "false" || v == "0") return false;
  return std::nullopt;
}

std::optional<int> Number(const std::string& v) {
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // Empty text, overflow and trailing characters all give nothing: "80%" stops at the % and is
  // refused, not read as 80.
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return n;
}

// Reads one setting at a time into a variable that already holds its default: a missing entry or a
// bad value leaves it alone, and only the bad value is reported. It holds references, so file and
// problems must outlive it.
class Reader {
 public:
  Reader(const SettingsFile& file, std::vector<std::string>& problems) : file_(file), problems_(problems) {}

  void readSwitch(const char* section, const char* key, bool& out) {
    const auto entry = file_.get(section, key);
    if (!entry) return;
    if (const auto v = Switch(entry->value))
      out = *v;
    else
      report(*entry, std::string(key) + " must be yes or no, not \"" + entry->value + "\"");
  }

  // One of two words: the first sets out true, the second false.
  void readChoice(const char* section, const char* key, const char* yes, const char* no, bool& out) {
    const auto entry = file_.get(section, key);
    if (!entry) return;
    // Both words are compared before out is set, so a misspelt word does not count as the second.
    if (entry->value == yes || entry->value == no)
      out = entry->value == yes;
    else
      report(*entry, std::string(key) + " must be " + yes + " or " + no + ", not \"" + entry->value + "\"");
  }

  void readNumber(const char* section, const char* key, int low, int high, int& out,
                  bool zeroAllowed = false) {
    const auto entry = file_.get(section, key);
    if (!entry) return;
    const auto v = Number(entry->value);
    // Zero is tested apart from the range, as it may lie below low: a width of 0 or 160 passes,
    // but 100 is reported.
    if (v && ((*v >= low && *v <= high) || (zeroAllowed && *v == 0)))
      out = *v;
    else
      report(*entry, std::string(key) + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + (zeroAllowed ? " (or 0)" : "") + ", not \"" + entry->value +
                         "\"");
  }

 private:
  void report(const SettingsFile::Entry& entry, const std::string& what) {
    problems_.push_back(file_.fileName() + ":" + std::to_string(entry.line) + ": " + what +
                        "; it is ignored");
  }
  const SettingsFile& file_;
  std::vector<std::string>& problems_;
};

}  // namespace

// An XDG_CONFIG_HOME that is empty or relative is passed over for HOME, since the XDG rules ask
// for an absolute path. With neither usable the result is an empty path.
std::string SettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/tolvarin/settings.ini";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.config/tolvarin/settings.ini";
  return {};
}

Settings ReadSettings(const SettingsFile& file, const std::function<bool(std::string_view)>& knownKey,
                      std::vector<std::string>& problems) {
  Settings s;
  Reader r(file, problems);
  r.readSwitch("display", "fullscreen", s.fullScreen);
  r.readNumber("display", "width", kMinWindowSide, kMaxWindowSide, s.windowWidth, true);
  r.readNumber("display", "height", kMinWindowSide, kMaxWindowSide, s.windowHeight, true);
  r.readSwitch("display", "pause_on_focus_loss", s.pauseOnFocusLoss);
  r.readChoice("display", "look", "shaped", "classic", s.shapedLook);
  r.readSwitch("sound", "music", s.music);
  r.readNumber("sound", "volume", 0, kMaxVolume, s.volume);
  r.readSwitch("keys", kLatchTapsKey, s.latchTaps);
  s.bindings = Bindings::Read(file, knownKey, problems);
  return s;
}

std::string DefaultSettingsText() {
  // LoadSettingsFile parses this text when no file could be read, so a value here wins over the
  // default in Settings and must be one that ReadSettings accepts.
  std::string text =
      "# Tolvarin's settings. A line the game cannot read is reported when it starts\n"
      "# and otherwise ignored.\n"
      "\n"
      "[display]\n"
      "# yes: full screen, no: a window (--windowed wins; Alt+Enter switches and is kept)\n"
      "fullscreen = yes\n"
      "# the window's size in pixels; 0 lets the game choose\n"
      "width = 0\n"
      "height = 0\n"
      "# whether the game pauses while its window is not in front (full screen always does)\n"
      "pause_on_focus_loss = no\n"
      "# shaped: the land drawn with edges and corners where the ground changes;\n"
      "# classic: the tiles alone, as the game first drew them (--look wins)\n"
      "look = shaped\n"
      "\n"
      "[sound]\n"
      "# off: no music (as --no-music)\n"
      "music = on\n"
      "# the music volume at the start: 0, or 20 to 90 (the keys 0 and 2 to 9 set it in play)\n"
      "volume = 60\n"
      "\n"
      "[keys]\n"
      "# yes: every tap of a walking or firing key counts, however short; no: the keys\n"
      "# are read every fifth frame, as the game always has, and a quicker tap may be missed\n"
      "latch_taps = no\n"
      "# Remove the \"#\" to change a binding: SDL key names, separated by commas; nothing\n"
      "# after \"=\" leaves the action without a key. A key given here is taken from the\n"
      "# defaults of the other actions (\"down = S\" also means S no longer saves).\n";
  const Bindings defaults = Bindings::Defaults();
  // The bindings are written commented out, so parsing this text rebinds nothing, yet the player
  // sees each action's name and its present keys.
  for (int a = 0; a < kActionCount; ++a)
    text +=
        std::string("# ") + InfoOf(static_cast<Action>(a)).name + " = " + JoinNames(defaults.keys[a]) + "\n";
  text +=
      "\n"
      "[gamepad]\n"
      "# The same for a game controller: a b x y back guide start leftstick rightstick\n"
      "# leftshoulder rightshoulder dpup dpdown dpleft dpright misc1 paddle1 paddle2\n"
      "# paddle3 paddle4 touchpad, and lefttrigger righttrigger stickleft stickup\n"
      "# stickright stickdown for the triggers and the left stick.\n";
  for (int a = 0; a < kActionCount; ++a) {
    std::vector<std::string> names;
    for (const PadInput b : defaults.buttons[a]) names.emplace_back(PadInputName(b));
    text += std::string("# ") + InfoOf(static_cast<Action>(a)).name + " = " + JoinNames(names) + "\n";
  }
  return text;
}

// Writes back only these four; other entries, the bindings among them, are not touched here.
void StoreSettings(SettingsFile& file, const Settings& s) {
  file.set("display", "fullscreen", s.fullScreen ? "yes" : "no");
  file.set("display", "width", std::to_string(s.windowWidth));
  file.set("display", "height", std::to_string(s.windowHeight));
  file.set("sound", "volume", std::to_string(s.volume));
}

// A settings file is a few KB; a FIFO or a device in its place would hold the start.
constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

SettingsFile LoadSettingsFile(const std::string& path, std::vector<std::string>& problems,
                              SettingsOrigin& origin) {
  std::string text;
  const std::string problem = ReadRegularFile(path, kMaxSettingsFileBytes, text);
  if (problem.empty()) {
    origin = SettingsOrigin::Read;
    return SettingsFile::Parse(text, path, problems);
  }
  // A missing file is nothing to report; any other failure is.
  if (problem == kFileMissing) {
    origin = SettingsOrigin::Missing;
  } else {
    // Whatever stands there is the player's: the defaults are played, and nothing is written over it.
    origin = SettingsOrigin::Refused;
    problems.push_back(path + ": the settings file " + problem +
                       "; it is left as it is, and settings changed in this run are not kept");
  }
  return SettingsFile::Parse(DefaultSettingsText(), path, problems);
}

bool WriteSettingsFile(const std::string& path, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    error = fs::path(path).parent_path().string() + ": " + ec.message();
    return false;
  }
  // Written beside the target and renamed over it, so a failed write leaves the old file whole. In
  // the same directory, the rename normally stays within one file system.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only when it is handed to the system, so it is flushed before the
    // test.
    out.flush();
    if (!out) {
      error = temp + ": cannot be written";
      std::remove(temp.c_str());
      return false;
    }
  }
  // The block above has closed the stream by now; the rename replaces a file already there.
  fs::rename(temp, path, ec);
  if (ec) {
    error = path + ": " + ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::optional<int> VolumeOfCentibels(int centibels) {
  // The inverse of the volume keys' level * 42 - 3000.
  const int level = centibels + 3000;
  // The sign needs its own test, since -42 % 42 is 0 too. -480 gives 2520 and so volume 60; -479
  // gives 2521, which falls between two steps and yields nothing.
  if (level < 0 || level % 42 != 0 || level / 42 > kMaxVolume) return std::nullopt;
  return level / 42;
}

}  // namespace tolvarin
