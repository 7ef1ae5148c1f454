#pragma once
// The window's sound: music and effects through the mixer, and the beep, with
// the terminal's bell when there is no sound device.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fronts/sdl_common/sdl_mixer.h"
#include "platform/audio.h"

namespace tolvarin {

class SdlAudio : public Audio {
 public:
  // Where a piece that cannot be played is told of.
  void setProblemReporter(std::function<void(std::string_view)> report) {
    mixer_.setProblemReporter(std::move(report));
  }
  void beep() override;
  void musicLoad(const std::string& path) override { mixer_.musicLoad(path); }
  void musicSetRepeats(int repeats) override { mixer_.musicSetRepeats(repeats); }
  void musicPlay() override { mixer_.musicPlay(); }
  void musicStop() override { mixer_.musicStop(); }
  void musicClose() override { mixer_.musicClose(); }
  void musicSetVolume(int centibels) override;
  void soundInit() override { mixer_.ready(); }
  void soundLoad(const std::string& path, int slot) override { mixer_.soundLoad(path, slot); }
  void soundPlay(int slot, int flags, int volume, int frequency, int pan) override {
    mixer_.soundPlay(slot, flags, volume, frequency, pan);
  }

  // Whether a piece is being played now (tests).
  bool musicPlaying() const { return mixer_.musicPlaying(); }
  // The volume last set, in hundredths of a decibel; none before the first (the
  // settings keep it when the run ends).
  std::optional<int> musicVolume() const { return musicVolume_; }

 private:
  std::optional<int> musicVolume_;
  SdlMixer mixer_;  // opens its device on first use
};

}  // namespace tolvarin
