#include "fronts/headless/headless_platform.h"

#include <cstdio>

#include "platform/media/bitmap_file.h"
#include "platform/media/gamma_lookup.h"
#include "platform/media/text_renderer.h"

namespace tolvarin {
namespace {

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void HeadlessPlatform::setScript(std::vector<ScriptEvent> events) {
  script_ = std::move(events);
  nextScript_ = 0;
  for (const ScriptEvent& ev : script_)
    if (ev.verb == ScriptVerb::Shot) wantsPixels_ = true;
}

void HeadlessPlatform::holdKey(int code, bool held) {
  if (held)
    held_.insert(code);
  else
    held_.erase(code);
}

std::optional<WindowEvent> HeadlessPlatform::nextWindowEvent() {
  if (events_.empty()) return std::nullopt;
  WindowEvent ev = events_.front();
  events_.pop_front();
  return ev;
}

void HeadlessPlatform::turnBegins(int turn) {
  // Both the turn limit and the script's last line bound the run.
  if (turnLimit_ && turn > *turnLimit_) throw RunComplete{};
  if (!script_.empty() && turn > script_.back().turn) throw RunComplete{};
  if (!turnLimit_ && script_.empty()) throw RunComplete{};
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

void HeadlessPlatform::turnEnds(int turn) {
  while (nextScript_ < script_.size() && script_[nextScript_].turn <= turn) {
    const ScriptEvent& ev = script_[nextScript_++];
    if (ev.turn != turn) continue;
    if (ev.verb == ScriptVerb::Shot && shotWriter_) shotWriter_(ev.file, lastFrame_);
    if (ev.verb == ScriptVerb::Dump && dumpWriter_) dumpWriter_(ev.file);
  }
}

MessageResult HeadlessPlatform::messageBox(std::string_view text, std::string_view title,
                                           MessageButtons buttons, MessageIcon icon) {
  boxes_.push_back({std::string(text), std::string(title), buttons, icon});
  if (!answers_.empty()) {
    const MessageResult r = answers_.front();
    answers_.pop_front();
    return r;
  }
  return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
}

std::string HeadlessPlatform::inputBox(std::string_view, std::string_view) {
  if (inputs_.empty()) return {};
  std::string s = std::move(inputs_.front());
  inputs_.pop_front();
  return s;
}

void HeadlessPlatform::present(const Surface& frame, const GammaRamp& ramp) {
  ++framesPresented_;
  if (!wantsPixels_) return;
  ApplyRamp(frame, ramp, lastFrame_);
}

bool HeadlessPlatform::loadBitmap(const std::string& path, Surface& out) {
  return LoadBmp(path, out);
}

void HeadlessPlatform::drawText(Surface& target, int x, int y, std::string_view latin1, uint32_t rgb) {
  DrawLatin1Text(target, x, y, latin1, rgb);
}

void HeadlessPlatform::musicLoad(const std::string& path) {
  // A new piece plays once unless a repeat count is set for it.
  music_.piece = fileNameOf(path);
  music_.playing = false;
  music_.repeats = 0;
}

void HeadlessPlatform::soundLoad(const std::string& path, int slot) {
  if (slot >= 0 && slot < 3) slotFiles_[slot] = fileNameOf(path);
}

void HeadlessPlatform::soundPlay(int slot, int, int volume, int frequency, int pan) {
  const std::string file = slot >= 0 && slot < 3 ? slotFiles_[slot] : std::string();
  sounds_.push_back({file, slot, volume, frequency, pan});
}

void HeadlessPlatform::reportProblem(std::string_view message) {
  problems_.emplace_back(message);
  std::fprintf(stderr, "tolvarin: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace tolvarin
