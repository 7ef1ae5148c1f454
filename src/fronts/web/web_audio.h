#pragma once
// The browser's sound, silent for now: the music and effects are not built
// for the page yet, so every call is accepted and nothing plays.
#include <string>

#include "platform/audio.h"

namespace tolvarin {

class WebAudio : public Audio {
 public:
  void beep() override {}
  void musicLoad(const std::string&) override {}
  void musicSetRepeats(int) override {}
  void musicPlay() override {}
  void musicStop() override {}
  void musicClose() override {}
  void musicSetVolume(int) override {}
  void soundInit() override {}
  void soundLoad(const std::string&, int) override {}
  void soundPlay(int, int, int, int, int) override {}
};

}  // namespace tolvarin
