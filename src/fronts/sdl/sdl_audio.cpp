#include "fronts/sdl/sdl_audio.h"

#include <cstdio>

namespace tolvarin {

void SdlAudio::beep() {
  if (mixer_.beep()) return;
  // Without a sound device the terminal's bell stands in.
  std::fputs("\a", stderr);
  std::fflush(stderr);
}

void SdlAudio::musicSetVolume(int centibels) {
  musicVolume_ = centibels;
  mixer_.musicSetVolume(centibels);
}

}  // namespace tolvarin
