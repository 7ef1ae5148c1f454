#pragma once
// The headless input: keys and events from the script (or straight from tests),
// the script's shots and dumps after their turns, and the end of the run.
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fronts/headless/headless_video.h"
#include "fronts/headless/script.h"
#include "platform/input.h"
#include "platform/tap_latch.h"

namespace tolvarin {

class HeadlessInput : public Input {
 public:
  // Shots save the frames that this display presented.
  explicit HeadlessInput(const HeadlessVideo& video) : video_(&video) {}
  void watch(const HeadlessVideo& video) { video_ = &video; }

  void setTurnLimit(std::optional<int> turns) { turnLimit_ = turns; }
  void setScript(Script script);
  bool scriptHasShots() const;
  void setDumpWriter(std::function<void(const std::string&)> writer) { dumpWriter_ = std::move(writer); }
  void setShotWriter(std::function<void(const std::string&, const Surface&)> writer) {
    shotWriter_ = std::move(writer);
  }
  void holdKey(int code, bool held);
  void queueEvent(WindowEvent ev) { events_.push_back(ev); }

  // Quick taps: off unless asked (scripts hold keys for whole turns).
  void setLatchTaps(bool on) { taps_.setEnabled(on); }

  bool isKeyHeld(int keyCode) override { return held_.count(keyCode) != 0 || taps_.tapped(keyCode); }
  void keyPollBegins() override { taps_.pollBegins(); }
  std::optional<WindowEvent> nextWindowEvent() override;
  void turnBegins(int turn) override;
  void turnEnds(int turn) override;
  void setWindowEnabled(bool) override {}

 private:
  const HeadlessVideo* video_;
  std::optional<int> turnLimit_;
  Script script_;
  std::size_t nextScript_ = 0;
  std::function<void(const std::string&)> dumpWriter_;
  std::function<void(const std::string&, const Surface&)> shotWriter_;
  std::set<int> held_;
  TapLatch taps_;
  std::deque<WindowEvent> events_;
};

}  // namespace tolvarin
