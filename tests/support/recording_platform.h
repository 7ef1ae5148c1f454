#pragma once
// A do-nothing Platform for unit tests that records the music calls in order:
// "stop", "load <path>", "repeats <n>", "play", "close", "volume <n>".
// Everything else answers plainly: no key held, no events, boxes answer Ok/Yes.
#include <string>
#include <vector>

#include "platform/ports.h"

namespace tolvarin::testing {

class RecordingPlatform : public Video, public Audio, public Input, public Dialogs, public Clock {
 public:
  operator Ports() { return PortsOf(*this); }

  std::vector<std::string> music;  // the music calls, in order

  bool isKeyHeld(int) override { return false; }
  void keyPollBegins() override {}
  std::optional<WindowEvent> nextWindowEvent() override { return std::nullopt; }
  void turnBegins(int) override {}
  void turnEnds(int) override {}
  void paceFrame() override {}
  void paceTurn() override {}
  void sleepMs(int) override {}
  uint32_t clockSeed() override { return 1; }
  void beep() override {}
  MessageResult messageBox(std::string_view, std::string_view, MessageButtons buttons, MessageIcon) override {
    return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
  }
  std::string inputBox(std::string_view, std::string_view) override { return {}; }
  void gameEnded(int, std::string_view) override {}
  void reportProblem(std::string_view) override {}
  bool openDisplay() override { return true; }
  void closeDisplay() override {}
  bool exclusiveModeActive() override { return true; }
  bool gammaSupported() override { return false; }
  void present(const Surface&, const GammaRamp&) override {}
  bool wantsPixels() override { return false; }
  void setWindowEnabled(bool) override {}

  void musicLoad(const std::string& path) override { music.push_back("load " + path); }
  void musicSetRepeats(int repeats) override { music.push_back("repeats " + std::to_string(repeats)); }
  void musicPlay() override { music.push_back("play"); }
  void musicStop() override { music.push_back("stop"); }
  void musicClose() override { music.push_back("close"); }
  void musicSetVolume(int centibels) override { music.push_back("volume " + std::to_string(centibels)); }

  void soundInit() override {}
  void soundLoad(const std::string&, int) override {}
  void soundPlay(int, int, int, int, int) override {}
};

}  // namespace tolvarin::testing
