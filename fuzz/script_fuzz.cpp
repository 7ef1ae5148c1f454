// The headless script reader on arbitrary text: it returns events the headless
// platform can play, or refuses the script with a DataError naming the file and a
// line of it.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fronts/headless/script.h"
#include "fuzz_input.h"
#include "state/data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tolvarin;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  try {
    const Script script = ParseScript(std::string(text), "fuzz.txt");
    const std::vector<ScriptEvent>& events = script.events;
    int previousTurn = 1;
    for (const ScriptEvent& ev : events) {
      // The platform plays the events in one pass, so they must come in turn order.
      if (ev.turn < previousTurn) std::abort();
      previousTurn = ev.turn;
      if (ev.line < 1 || ev.line > lines) std::abort();
      switch (ev.verb) {
        case ScriptVerb::Hold:
        case ScriptVerb::Release:
          if (ScriptKeyCode(ScriptKeyName(ev.code)) != ev.code) std::abort();
          break;
        case ScriptVerb::Char:
          if (ev.code < 1 || ev.code > 255) std::abort();
          break;
        case ScriptVerb::Shot:
        case ScriptVerb::Dump:
          if (script.file(ev).empty()) std::abort();
          break;
        case ScriptVerb::Click:
          break;
      }
    }
  } catch (const DataError& e) {
    if (e.file() != "fuzz.txt" || e.line() < 1 || e.line() > lines) std::abort();
  }
  return 0;
}
