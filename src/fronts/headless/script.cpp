/*
 * Turns script text into events sorted by turn, ready to be played from front to back. ParseScript
 * takes the text over first, cuts it into lines and words that are views into it, and stops with a
 * DataError at the first line it cannot use. Shot and dump names are kept as offsets into that
 * text, so text and events belong together and the text must stay unchanged. Key names go through
 * ScriptKeyCode, and ScriptKeyName turns codes back.
 */
#include "fronts/headless/script.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/virtual_key.h"
#include "state/data_error.h"

namespace tolvarin {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Cuts the first word off rest and leaves what follows; gives an empty word when nothing is left,
// which ParseScript then rejects.
std::string_view nextWord(std::string_view& rest) {
  rest = trim(rest);
  const std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

bool parseNumber(std::string_view text, int& out) {
  if (text.empty()) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must fill the text: "12x" stops at the x and is refused.
  return ec == std::errc{} && ptr == text.data() + text.size();
}

}  // namespace

int ScriptKeyCode(std::string_view name) {
  if (name == "Left") return KeyCode(VirtualKey::Left);
  if (name == "Up") return KeyCode(VirtualKey::Up);
  if (name == "Right") return KeyCode(VirtualKey::Right);
  if (name == "Down") return KeyCode(VirtualKey::Down);
  // The letters' virtual-key codes are their capital ASCII codes, so "J" gives 74; "j" is unknown.
  if (name.size() == 1 && std::string_view("IJKLMN").find(name[0]) != std::string_view::npos) return name[0];
  return 0;
}

std::string ScriptKeyName(int code) {
  switch (static_cast<VirtualKey>(code)) {
    case VirtualKey::Left:
      return "Left";
    case VirtualKey::Up:
      return "Up";
    case VirtualKey::Right:
      return "Right";
    case VirtualKey::Down:
      return "Down";
    default:
      return std::string(1, static_cast<char>(code));
  }
}

Script ParseScript(std::string source, const std::string& fileName) {
  Script script;
  script.text = std::move(source);
  std::vector<ScriptEvent>& events = script.events;
  const std::string_view all = script.text;
  // Room for every line up to the bound, so that the events are never copied as they grow.
  events.reserve(std::min<std::size_t>(std::count(all.begin(), all.end(), '\n') + 1, kMaxScriptEvents));
  std::string_view text = all;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so messages match the file.
    ++lineNumber;
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;

    auto fail = [&](const std::string& why) { throw DataError(fileName, lineNumber, why); };
    if (events.size() == kMaxScriptEvents)
      fail("the script holds more than " + std::to_string(kMaxScriptEvents) +
           " events, more than a run may play");
    ScriptEvent ev;
    ev.line = lineNumber;
    std::string_view rest = line;
    if (!parseNumber(nextWord(rest), ev.turn) || ev.turn < 1) fail("expected a turn number of 1 or more");
    const std::string_view verb = nextWord(rest);
    // Trimmed but not split, so a file name may hold spaces.
    const std::string_view argument = trim(rest);
    if (verb == "hold" || verb == "release") {
      ev.verb = verb == "hold" ? ScriptVerb::Hold : ScriptVerb::Release;
      ev.code = ScriptKeyCode(argument);
      if (ev.code == 0)
        fail("unknown key \"" + std::string(argument) + "\" (Left Up Right Down I J K L M N)");
    } else if (verb == "char") {
      ev.verb = ScriptVerb::Char;
      // One character stands for itself, even a digit: "char 5" sends 53, the code of '5', while
      // "char 13" sends 13. A space is trimmed away, so it is written "char 32".
      if (argument.size() == 1 && argument[0] > ' ' && argument[0] < 127) {
        ev.code = static_cast<unsigned char>(argument[0]);
      } else if (!parseNumber(argument, ev.code) || ev.code < 1 || ev.code > 255) {
        fail("char needs one printable character or a decimal code from 1 to 255");
      }
    } else if (verb == "click") {
      ev.verb = ScriptVerb::Click;
      if (!argument.empty()) fail("click takes no argument");
    } else if (verb == "shot" || verb == "dump") {
      ev.verb = verb == "shot" ? ScriptVerb::Shot : ScriptVerb::Dump;
      if (argument.empty()) fail(std::string(verb) + " needs a file name");
      // An offset outlives a move or copy of the Script, where a view could dangle.
      ev.fileAt = static_cast<std::uint32_t>(argument.data() - all.data());
      ev.fileSize = static_cast<std::uint32_t>(argument.size());
    } else {
      fail("unknown event \"" + std::string(verb) + "\" (hold release char click shot dump)");
    }
    events.push_back(ev);
  }
  // Lines may come in any order; within a turn they keep the order written. Sorted
  // in place by turn and line (a recording is in order already): a stable sort
  // would take a buffer of half the events.
  const auto byTurn = [](const ScriptEvent& a, const ScriptEvent& b) { return a.turn < b.turn; };
  // Turns alone suffice for this check, since events were added in line order.
  if (!std::is_sorted(events.begin(), events.end(), byTurn))
    std::sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) {
      return a.turn != b.turn ? a.turn < b.turn : a.line < b.line;
    });
  return script;
}

}  // namespace tolvarin
