/*
 * Answers the page's questions about sound through two exported C functions, which reach the mixer
 * through a pointer to the WebAudio constructed last. With no such object they return 0 and -1.
 */
#include "fronts/web/web_audio.h"

#include <emscripten.h>

#include <string_view>

namespace tolvarin {
namespace {

// The page asks through Module._tolvarin_audio_playing() and
// Module._tolvarin_music_position(); there is one front.
const WebAudio* live = nullptr;

}  // namespace

WebAudio::WebAudio() {
  live = this;
}

WebAudio::~WebAudio() {
  // A newer object may have taken the pointer over, and its answers must go on.
  if (live == this) live = nullptr;
}

int WebAudio::playing() const {
  int bits = mixer_.musicPlaying() ? 1 : 0;
  for (int slot = 0; slot < SdlMixer::kSlots; ++slot)
    if (mixer_.slotPlaying(slot)) bits |= 2 << slot;
  // The slots take 2, 4 and 8, so the beep gets 2 << 3 = 16; a piece, slot 1 and the beep together
  // give 1 + 4 + 16 = 21.
  if (mixer_.beepPlaying()) bits |= 2 << SdlMixer::kSlots;
  return bits;
}

std::string WebAudio::RenderedPiece(const std::string& path) {
  constexpr std::string_view kMidi = ".mid";
  if (path.size() < kMidi.size() || path.compare(path.size() - kMidi.size(), kMidi.size(), kMidi) != 0)
    return path;
  return path.substr(0, path.size() - kMidi.size()) + ".ogg";
}

}  // namespace tolvarin

extern "C" EMSCRIPTEN_KEEPALIVE int tolvarin_audio_playing() {
  return tolvarin::live ? tolvarin::live->playing() : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE double tolvarin_music_position() {
  return tolvarin::live ? tolvarin::live->musicPosition() : -1;
}
