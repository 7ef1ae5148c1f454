#pragma once
// The headless run's scripted input: one event per line, "<turn> <verb> [argument]".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarin {

enum class ScriptVerb : std::uint8_t { Hold, Release, Char, Click, Shot, Dump };

// Small, for a script may hold many: a shot's or dump's file name stays in the
// script's text.
struct ScriptEvent {
  int turn = 0;
  ScriptVerb verb = ScriptVerb::Click;
  int code = 0;              // the virtual-key code (hold, release) or the character code (char)
  int line = 0;              // where it stands in the script, for messages
  std::uint32_t fileAt = 0;  // shot, dump: where the file name stands in the text, and its length
  std::uint32_t fileSize = 0;
};

// A parsed script: its events in the order they are played, and the text they came from.
struct Script {
  std::vector<ScriptEvent> events;
  std::string text;
  std::string file(const ScriptEvent& ev) const { return text.substr(ev.fileAt, ev.fileSize); }
};

// A whole walkthrough is under 1 MB and 50,000 events; these bounds keep a run
// within 100 MB of memory whatever the script (the text is kept, and 24 bytes an event).
inline constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxScriptEvents = 500'000;

// Parses a whole script. Throws DataError naming the file and line of the first bad
// line, or of the first event past kMaxScriptEvents.
Script ParseScript(std::string text, const std::string& fileName);

// The virtual-key code of a key name of the script (Left Up Right Down I J K L M N), or 0.
int ScriptKeyCode(std::string_view name);
// The script's name of a key code: the inverse of ScriptKeyCode.
std::string ScriptKeyName(int code);

}  // namespace tolvarin
