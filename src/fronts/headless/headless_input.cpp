/*
 * Replays a script turn by turn. turnBegins applies a turn's key, character and click events, and
 * turnEnds does its shots and dumps and moves the shared position nextScript_ past them. Both rely
 * on events sorted by turn and on turns that come in rising order.
 */
#include "fronts/headless/headless_input.h"

namespace tolvarin {

void HeadlessInput::setScript(std::vector<ScriptEvent> events) {
  script_ = std::move(events);
  nextScript_ = 0;
}

bool HeadlessInput::scriptHasShots() const {
  for (const ScriptEvent& ev : script_)
    if (ev.verb == ScriptVerb::Shot) return true;
  return false;
}

void HeadlessInput::holdKey(int code, bool held) {
  if (held) {
    // Holding a key that is already down is no new press, so the latch hears only of codes that
    // insert really added.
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
  // If the last event is on turn 5, turn 5 still runs and the throw comes as turn 6 begins.
  if (!script_.empty() && turn > script_.back().turn) throw RunComplete{};
  if (!turnLimit_ && script_.empty()) throw RunComplete{};
  // nextScript_ stays put here, so that turnEnds still finds this turn's shots and dumps.
  for (std::size_t i = nextScript_; i < script_.size() && script_[i].turn == turn; ++i) {
    const ScriptEvent& ev = script_[i];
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
  while (nextScript_ < script_.size() && script_[nextScript_].turn <= turn) {
    const ScriptEvent& ev = script_[nextScript_++];
    // Events left over from earlier turns are passed over without effect.
    if (ev.turn != turn) continue;
    if (ev.verb == ScriptVerb::Shot && shotWriter_) shotWriter_(ev.file, video_->lastFrame());
    if (ev.verb == ScriptVerb::Dump && dumpWriter_) dumpWriter_(ev.file);
  }
}

}  // namespace tolvarin
