#pragma once
// The browser's sound: the desktop's mixer (SDL_mixer) with the same volumes,
// pans, rates and slots. The page has no synthesiser, so a piece named "x.mid"
// plays from "x.ogg" beside it, rendered from it at build time (tools/web_music).
// The browser lets sound out only after the player's first key press or click.
#include <string>

#include "fronts/sdl_common/sdl_mixer.h"
#include "platform/audio.h"

namespace tolvarin {

class WebAudio : public Audio {
 public:
  WebAudio();
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  void beep() override { mixer_.beep(); }
  void musicLoad(const std::string& path) override { mixer_.musicLoad(RenderedPiece(path)); }
  void musicSetRepeats(int repeats) override { mixer_.musicSetRepeats(repeats); }
  void musicPlay() override { mixer_.musicPlay(); }
  void musicStop() override { mixer_.musicStop(); }
  void musicClose() override { mixer_.musicClose(); }
  void musicSetVolume(int centibels) override { mixer_.musicSetVolume(centibels); }
  void soundInit() override { mixer_.ready(); }
  void soundLoad(const std::string& path, int slot) override { mixer_.soundLoad(path, slot); }
  void soundPlay(int slot, int flags, int volume, int frequency, int pan) override {
    mixer_.soundPlay(slot, flags, volume, frequency, pan);
  }

  // What plays now, for the page: 1 a piece, 2, 4 and 8 the effect slots, 16 the beep.
  int playing() const;
  // Seconds into the music file; negative when none plays.
  double musicPosition() const { return mixer_.musicPosition(); }

  // "x.mid" as "x.ogg"; any other name as it is.
  static std::string RenderedPiece(const std::string& path);

 private:
  SdlMixer mixer_;  // opens its device on first use
};

}  // namespace tolvarin
