#include "fronts/record/recording_input.h"

#include "fronts/headless/script.h"
#include "platform/virtual_key.h"

namespace tolvarin {
namespace {

// A printable character as itself; any other as its code, never one digit alone
// (the script reads "char 7" as the character 7).
std::string CharArgument(int code) {
  if (code > ' ' && code < 127) return std::string(1, static_cast<char>(code));
  std::string digits = std::to_string(code);
  if (digits.size() == 1) digits.insert(digits.begin(), '0');
  return digits;
}

}  // namespace

void RecordingInput::write(const std::string& line) {
  pending_ += std::to_string(turn_) + " " + line + "\n";
}

void RecordingInput::turnBegins(int turn) {
  inner_.turnBegins(turn);
  turn_ = turn;
  while (!arrived_.empty()) {
    queue_.push_back(arrived_.front());
    arrived_.pop_front();
  }
  while (const std::optional<WindowEvent> ev = inner_.nextWindowEvent()) queue_.push_back(*ev);
  if (closed_) return;
  for (const WindowEvent& ev : queue_) {
    if (ev.type == WindowEventType::KeyPress) write("char " + CharArgument(ev.code));
    if (ev.type == WindowEventType::Click) write("click");
    // A close ends the recording when the game takes it; paints and key-down
    // events change nothing a replay could miss (the poll moves the player).
  }
}

std::optional<WindowEvent> RecordingInput::nextWindowEvent() {
  if (queue_.empty()) {
    // Mid-turn arrivals wait for the next turn, as a script's would; only a close
    // goes through at once, so the player can always quit (also when paused).
    while (const std::optional<WindowEvent> ev = inner_.nextWindowEvent()) {
      if (ev->type != WindowEventType::Close) {
        arrived_.push_back(*ev);
        continue;
      }
      closed_ = true;
      return ev;
    }
    return std::nullopt;
  }
  const WindowEvent ev = queue_.front();
  queue_.pop_front();
  if (ev.type == WindowEventType::Close) closed_ = true;
  return ev;
}

void RecordingInput::keyPollBegins() {
  inner_.keyPollBegins();
  if (closed_) return;
  // The whole poll sees the keys as they are now, as it would a script's.
  for (const VirtualKey key : kPolledKeys) {
    const int code = KeyCode(key);
    const bool held = inner_.isKeyHeld(code);
    if (held != held_.test(code)) write((held ? "hold " : "release ") + ScriptKeyName(code));
    held_.set(code, held);
  }
}

bool RecordingInput::isKeyHeld(int keyCode) {
  return keyCode >= 0 && keyCode < static_cast<int>(held_.size()) && held_.test(keyCode);
}

void RecordingInput::turnEnds(int turn) {
  inner_.turnEnds(turn);
  if (closed_) return;
  out_ << pending_;
  out_.flush();
  pending_.clear();
  lastWritten_ = turn;
  writtenHeld_ = held_;
}

void RecordingInput::finish() {
  if (finished_) return;
  finished_ = true;
  // A turn cut short by a close is left out: the script cannot close. One the
  // game ended by its own rules (the last try lost) plays out the same again.
  if (!closed_ && turn_ > lastWritten_) {
    out_ << pending_;
    lastWritten_ = turn_;
    writtenHeld_ = held_;
  }
  pending_.clear();
  if (lastWritten_ > 0) {
    // A line that changes nothing, so the replay runs up to the session's last turn.
    int unheld = 0;
    for (const VirtualKey key : kPolledKeys) {
      if (writtenHeld_.test(KeyCode(key))) continue;
      unheld = KeyCode(key);
      break;
    }
    const std::string still = unheld != 0 ? "release " + ScriptKeyName(unheld) : "hold Left";
    out_ << "# the session ended after turn " << lastWritten_ << "\n" << lastWritten_ << " " << still << "\n";
  }
  out_.flush();
}

}  // namespace tolvarin
