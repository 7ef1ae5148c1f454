/*
 * Plays a script turn by turn as if it were a player: turnBegins applies the keys, characters and
 * clicks of its turn, and turnEnds writes the shots and dumps once the turn is over. Both walk the
 * same events from nextScript_, which turnBegins only reads and turnEnds moves on, so the calls
 * must come in pairs with rising turns.
 */
#include "fronts/headless/headless_input.h"

namespace tolvarin {

void HeadlessInput::setScript(Script script) {
  script_ = std::move(script);
  nextScript_ = 0;
}

bool HeadlessInput::scriptHasShots() const {
  for (const ScriptEvent& ev : script_.events)
    if (ev.verb == ScriptVerb::Shot) return true;
  return false;
}

void HeadlessInput::holdKey(int code, bool held) {
  if (held) {
    // Holding a key already held is no new tap, so the latch hears of it once.
    if (held_.insert(code).second) taps_.pressed(code);
  } else {
    held_.erase(code);
  }
}

std::optional<WindowEvent> HeadlessInput::nextWindowEvent() {
  if (events_.empty()) return std::nullopt;
  WindowEvent ev = events_.front();
  events_.pop_front();
  return ev;
}

void HeadlessInput::turnBegins(int turn) {
  // Both the turn limit and the script's last line bound the run.
  if (turnLimit_ && turn > *turnLimit_) throw RunComplete{};
  if (!script_.events.empty() && turn > script_.events.back().turn) throw RunComplete{};
  // With neither bound the run would have no end, so it stops at its first turn.
  if (!turnLimit_ && script_.events.empty()) throw RunComplete{};
  for (std::size_t i = nextScript_; i < script_.events.size() && script_.events[i].turn == turn; ++i) {
    const ScriptEvent& ev = script_.events[i];
    switch (ev.verb) {
      case ScriptVerb::Hold:
        holdKey(ev.code, true);
        break;
      case ScriptVerb::Release:
        holdKey(ev.code, false);
        break;
      case ScriptVerb::Char:
        events_.push_back({WindowEventType::KeyPress, ev.code});
        break;
      case ScriptVerb::Click:
        events_.push_back({WindowEventType::Click, 0});
        break;
      default:
        break;
    }
  }
}

void HeadlessInput::turnEnds(int turn) {
  while (nextScript_ < script_.events.size() && script_.events[nextScript_].turn <= turn) {
    const ScriptEvent& ev = script_.events[nextScript_++];
    // Events of turns already past are dropped unplayed.
    if (ev.turn != turn) continue;
    if (ev.verb == ScriptVerb::Shot && shotWriter_) shotWriter_(script_.file(ev), video_->lastFrame());
    if (ev.verb == ScriptVerb::Dump && dumpWriter_) dumpWriter_(script_.file(ev));
  }
}

}  // namespace tolvarin
