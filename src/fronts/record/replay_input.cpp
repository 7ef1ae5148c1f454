#include "fronts/record/replay_input.h"

#include <utility>

namespace tolvarin {

ReplayInput::ReplayInput(Input& window, std::vector<ScriptEvent> script)
    : window_(window), script_(std::move(script)) {}

void ReplayInput::turnBegins(int turn) {
  window_.turnBegins(turn);
  // The run ends with the script's last turn, as a headless one does.
  if (script_.empty() || turn > script_.back().turn) throw RunComplete{};
  for (; next_ < script_.size() && script_[next_].turn <= turn; ++next_) {
    const ScriptEvent& ev = script_[next_];
    switch (ev.verb) {
      case ScriptVerb::Hold:
      case ScriptVerb::Release:
        if (ev.code >= 0 && ev.code < static_cast<int>(held_.size()))
          held_.set(ev.code, ev.verb == ScriptVerb::Hold);
        break;
      case ScriptVerb::Char:
        queue_.push_back({WindowEventType::KeyPress, ev.code});
        break;
      case ScriptVerb::Click:
        queue_.push_back({WindowEventType::Click, 0});
        break;
      default:
        break;  // shots and dumps are for headless runs
    }
  }
}

bool ReplayInput::isKeyHeld(int keyCode) {
  return keyCode >= 0 && keyCode < static_cast<int>(held_.size()) && held_.test(keyCode);
}

std::optional<WindowEvent> ReplayInput::nextWindowEvent() {
  // Of the window's own events only a close and a repaint count.
  while (const std::optional<WindowEvent> ev = window_.nextWindowEvent())
    if (ev->type == WindowEventType::Close || ev->type == WindowEventType::Paint) return ev;
  if (queue_.empty()) return std::nullopt;
  const WindowEvent ev = queue_.front();
  queue_.pop_front();
  return ev;
}

}  // namespace tolvarin
