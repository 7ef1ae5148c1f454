#pragma once
// The headless run's scripted input: one event per line, "<turn> <verb> [argument]".
#include <string>
#include <string_view>
#include <vector>

namespace tolvarin {

enum class ScriptVerb { Hold, Release, Char, Click, Shot, Dump };

struct ScriptEvent {
  int turn = 0;
  ScriptVerb verb = ScriptVerb::Click;
  int code = 0;      // the virtual-key code (hold, release) or the character code (char)
  std::string file;  // shot, dump
  int line = 0;      // where it stands in the script, for messages
};

// Parses a whole script. Throws DataError naming the file and line of the first bad line.
std::vector<ScriptEvent> ParseScript(std::string_view text, const std::string& fileName);

// The virtual-key code of a key name of the script (Left Up Right Down I J K L M N), or 0.
int ScriptKeyCode(std::string_view name);
// The script's name of a key code: the inverse of ScriptKeyCode.
std::string ScriptKeyName(int code);

}  // namespace tolvarin
